// Reading the leaderboard service's answer: good lines become entries, anything else is skipped.
#include <gtest/gtest.h>

#include "platform/services/LeaderboardAnswer.h"

namespace nr {
namespace {

TEST(LeaderboardAnswer, ParsesGoodLinesAndSkipsTheRest) {
  const char* answer =
      "UserIdTRUC1123|1|70000|Mai|2026-12-24 20:00:00\n"
      "crlf|2|5|Text|d\r\n"
      "\n"
      "too|few|fields\n"
      "too|1|2|many|fields|here\n"
      "bad|x|2|t|d\n"
      "bad|1|2.5|t|d\n"
      "bad|1|99999999999|t|d\n"
      "empty-text|3|4||\n"
      "last-without-newline|-1|0|t|d";
  std::vector<LeaderboardEntry> e = ParseLeaderboardAnswer(answer);
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].playerName, "UserIdTRUC1123");
  EXPECT_EQ(e[0].score, 1);
  EXPECT_EQ(e[0].seconds, 70000);
  EXPECT_EQ(e[0].shortText, "Mai");
  EXPECT_EQ(e[0].dateString, "2026-12-24 20:00:00");
  EXPECT_EQ(e[1].dateString, "d");  // the carriage return dropped
  EXPECT_EQ(e[2].shortText, "");
  EXPECT_EQ(e[3].score, -1);        // a number, though no build index: the panel skips it
  EXPECT_TRUE(ParseLeaderboardAnswer("").empty());
}

}  // namespace
}  // namespace nr
