#pragma once
// The protocol: turns one request target into an answer, using the configured codes and a store.
// Known codes only: a code that names no board (or a public code used to add) is 404; a request
// whose fields fail their checks is 400 and changes nothing; a failing store is 503.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "BoardConfig.h"
#include "BoardStore.h"

namespace nr::board {

struct BoardAnswer {
  int status = 200;
  std::string body;
};

// The current UTC time as "YYYY-MM-DD HH:MM:SS".
std::string UtcNowText();
// One answer line per entry: name|score|seconds|text|date, each line ended by a line feed.
std::string FormatEntries(const std::vector<BoardEntry>& entries);

class BoardService {
 public:
  using Clock = std::function<std::string()>;
  BoardService(const BoardConfig& config, BoardStore& store, Clock clock = UtcNowText);

  BoardAnswer Handle(std::string_view target) const;

 private:
  std::unordered_map<std::string, std::string> privateCodes_;  // code -> board
  std::unordered_map<std::string, std::string> publicCodes_;
  BoardStore& store_;
  Clock clock_;
};

}  // namespace nr::board
