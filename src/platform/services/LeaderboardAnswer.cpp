/*
 * Cuts the text into lines and each line into fields as views, copying the strings only for lines
 * that pass every check.
 */
#include "platform/services/LeaderboardAnswer.h"

#include <charconv>

namespace nr {

namespace {

// The whole field must be the number: "12a" stops early and fails the end test, and a value
// outside int range sets ec.
bool ParseAnswerInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::vector<LeaderboardEntry> ParseLeaderboardAnswer(std::string_view text) {
  std::vector<LeaderboardEntry> out;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view fields[5];
    std::size_t n = 0;
    bool tooMany = false;
    for (std::size_t from = 0;;) {
      std::size_t bar = line.find('|', from);
      // Reached with five fields stored only when a bar followed the fifth, so "Ann|10|20|hi|d|"
      // is refused for its empty sixth field.
      if (n == 5) {
        tooMany = true;
        break;
      }
      fields[n++] = line.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from);
      if (bar == std::string_view::npos) break;
      from = bar + 1;
    }
    LeaderboardEntry e;
    if (tooMany || n != 5 || !ParseAnswerInt(fields[1], e.score) || !ParseAnswerInt(fields[2], e.seconds)) continue;
    e.playerName = fields[0];
    e.shortText = fields[3];
    e.dateString = fields[4];
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace nr
