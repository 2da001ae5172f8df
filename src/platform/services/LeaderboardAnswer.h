#pragma once
// The leaderboard service's answer: one entry per line (line feed; a carriage return before it is
// dropped), fields separated by "|": player name, score, seconds, short text, date. A line with
// another number of fields, or a score or seconds that is not a whole number in int range, is
// skipped; so are empty lines.
#include <string>
#include <string_view>
#include <vector>

namespace nr {

struct LeaderboardEntry {
  std::string playerName;
  int score = 0;
  int seconds = 0;
  std::string shortText;
  std::string dateString;
};

std::vector<LeaderboardEntry> ParseLeaderboardAnswer(std::string_view text);

}  // namespace nr
