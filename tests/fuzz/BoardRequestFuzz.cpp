// libFuzzer target for the leaderboard service's request parser: any target parses without a
// fault, and an accepted add request's name and text never hold what would break an answer line
// ("|", line breaks) or a path ("/"), and stay within their lengths.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "BoardRequest.h"

namespace {

bool FieldIsClean(const std::string& s, std::size_t max) {
  if (s.size() > max || !nr::board::IsValidUtf8(s)) return false;
  for (unsigned char c : s)
    if (c < 0x20 || c == '|' || c == '/' || c == 0x7f) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view target(reinterpret_cast<const char*>(data), size);
  nr::board::BoardRequest r = nr::board::ParseBoardRequest(target);
  if (r.kind == nr::board::BoardRequest::Kind::Add) {
    if (r.name.empty() || !FieldIsClean(r.name, nr::board::kMaxNameLength) || !FieldIsClean(r.text, nr::board::kMaxTextLength))
      std::abort();
    if (r.score < 0 || r.score > nr::board::kMaxScore || r.seconds < 0 || r.seconds > nr::board::kMaxSeconds) std::abort();
  }
  if (r.kind == nr::board::BoardRequest::Kind::Read && (r.count < 1 || r.count > nr::board::kMaxCount)) std::abort();
  return 0;
}
