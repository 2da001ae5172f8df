#pragma once
// The leaderboard protocol's two requests, parsed from the raw request target (still
// percent-encoded, so an encoded "/" can never add a path segment):
//   /<private code>/add-pipe/<name>/<score>/<seconds>/<text>   add or improve an entry
//   /<public code>/pipe/<start>/<count>                         read entries, best first
// Parsing checks the shape and every field; it knows nothing of which codes exist.
#include <cstdint>
#include <string>
#include <string_view>

namespace nr::board {

// Field limits: generous for what the game sends, small enough to keep rows and answers small.
inline constexpr std::size_t kMaxCodeLength = 64;
inline constexpr std::size_t kMaxNameLength = 100;
inline constexpr std::size_t kMaxTextLength = 100;
inline constexpr std::int64_t kMaxScore = 999'999'999;
inline constexpr std::int64_t kMaxSeconds = 2'147'483'647;
inline constexpr std::int64_t kMaxStart = 1'000'000;
inline constexpr std::int64_t kMaxCount = 1'000;

struct BoardRequest {
  enum class Kind { Add, Read, NotFound, Bad };
  Kind kind = Kind::NotFound;
  bool writes = false;     // an add request (even a bad one): checked against the private codes
  std::string code;      // the access code of the first segment (decoded)
  std::string name;      // Add
  std::int64_t score = 0;
  std::int64_t seconds = 0;
  std::string text;      // Add
  std::int64_t start = 0;  // Read
  std::int64_t count = 0;
  std::string error;     // why a request is Bad or NotFound (never contains a code)
};

// Parses a raw target such as "/abc/pipe/0/100" (a query string after "?" is ignored).
BoardRequest ParseBoardRequest(std::string_view target);

// Decodes %XX escapes; false for a malformed escape. "+" stays "+" (it is a path, not a form).
bool PercentDecode(std::string_view in, std::string& out);
// True when `s` is well-formed UTF-8.
bool IsValidUtf8(std::string_view s);

}  // namespace nr::board
