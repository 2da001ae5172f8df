// The leaderboard client against our own service: escaping, the write code kept out of every
// event and the dump, only the newest load kept, answers handed over without the game waiting;
// and the level time format.
#include <chrono>

#include "LeaderboardTestSupport.h"
#include "app/StateDump.h"
#include "leaderboard/LevelTimeFormat.h"

namespace nr::test {
namespace {

// Runs the client against a service inside the test and checks both ends: what the service stored,
// and what the client's fields and the event log show. The fixture makes the HTTP layer wait for
// answers, so a request followed by a frame or two is enough; one test switches that off and polls
// instead. The time format is tested on its own, without a service.
TEST(LevelTimeFormat, MinutesSecondsAndHundredths) {
  struct Case {
    long long ms;
    const char* shown;
  } cases[] = {{0, "00:00.00"},      {5, "00:00.00"},        {83456, "01:23.45"}, {59999, "00:59.99"},
               {3660000, "61:00.00"}, {6000000, "100:00.00"}, {-20, "00:00.00"}};
  // Hundredths are cut, not rounded: 59999 ms shows 00:59.99. Minutes do not roll over into hours,
  // so 3660000 ms is 61:00.00, and a negative time shows as zero.
  for (const Case& c : cases) EXPECT_EQ(FormatLevelTime(c.ms), c.shown) << c.ms;
}

using LeaderboardClientTest = BoardPanelFixture;

TEST_F(LeaderboardClientTest, EscapesEveryFieldAndNeverShowsTheWriteCode) {
  LeaderboardClient* client = LeaderboardClient::GetSceneLeaderboard(scene());
  ASSERT_NE(client, nullptr);
  // The slash separates fields in the request path, and the bar and newline separate them in a
  // board's answer, so the id must lose all three.
  ASSERT_TRUE(client->AddScore("Truc1", "Id/with|bar\nbreak", 1, 5000, "M\xC3\xA4i L/y|%20?#"));
  Frames(2);
  auto stored = service.store().Read("Truc1", 0, 10);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].name, "Idwithbarbreak");
  EXPECT_EQ(stored[0].text, "M\xC3\xA4i Ly%20?#");  // "/" and "|" dropped, the rest arrives as typed

  std::string events = nlohmann::json(rt().events().events()).dump();
  // The typed percent sign becomes %25, giving %2520; left alone, %20 would arrive as a space.
  EXPECT_NE(events.find("<private>/add-pipe/Idwithbarbreak/1/5000/M%C3%A4i%20Ly%2520%3F%23"), std::string::npos) << events;
  EXPECT_NE(events.find("\"status\":200"), std::string::npos);
  EXPECT_EQ(events.find("Truc1-private"), std::string::npos);
  EXPECT_EQ(app::DumpState(rt()).dump().find("Truc1-private"), std::string::npos);
}

TEST_F(LeaderboardClientTest, KeepsOnlyTheNewestLoadsAnswer) {
  Seed("Truc1", "a", 1, 1000, "One");
  Seed("Truc2", "b", 2, 2000, "Two");
  LeaderboardClient& client = *LeaderboardClient::GetSceneLeaderboard(scene());
  client.LoadScores("Truc1");
  // Asked before a frame has passed, so it replaces a load whose answer has not been handed over
  // yet.
  client.LoadScores("Truc2");
  Frames(1);
  EXPECT_TRUE(client.answered);
  EXPECT_EQ(client.board, "Truc2");
  auto entries = client.ToListEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].shortText, "Two");
  // Despite its name, this field holds the milliseconds submitted, and score holds the build
  // index.
  EXPECT_EQ(entries[0].seconds, 2000);
  EXPECT_EQ(entries[0].score, 2);
}

TEST_F(LeaderboardClientTest, AnswersArriveBetweenFramesWithoutTheGameWaiting) {
  game.http().SetWaitForAnswers(false);
  Seed("Truc1", "a", 1, 1000, "One");
  LeaderboardClient& client = *LeaderboardClient::GetSceneLeaderboard(scene());
  client.LoadScores("Truc1");
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  int frames = 0;
  // The number of frames is not fixed here; the five-second limit turns a lost answer into a
  // failure instead of a hang.
  while (!client.answered && std::chrono::steady_clock::now() < until) {
    Frames(1);
    ++frames;
  }
  EXPECT_TRUE(client.answered);
  EXPECT_GE(frames, 1);  // never within the frame that asked
  EXPECT_EQ(client.highScores, "a|1|1000|One|2026-12-24 19:00:00\n");
}

TEST_F(LeaderboardClientTest, AnUnknownCodeOrAnErrorStatusIsAFailedLoad) {
  nlohmann::json s = BoardSettings(service.baseUrl(), service.config());
  s["leaderboard"]["boards"]["Truc1"]["public"] = "not-a-known-code";
  UseSettings(s);
  LeaderboardClient& client = *LeaderboardClient::GetSceneLeaderboard(scene());
  client.LoadScores("Truc1");
  Frames(1);
  EXPECT_TRUE(client.failed);
  EXPECT_FALSE(client.answered);
  EXPECT_NE(nlohmann::json(rt().events().events()).dump().find("\"status\":404"), std::string::npos);

  s["leaderboard"]["boards"]["Truc1"]["private"] = "not-a-write-code";
  UseSettings(s);
  // True means the request went out, not that the entry was stored; the refusal shows up later, in
  // the event log.
  EXPECT_TRUE(client.AddScore("Truc1", "id", 1, 5000, "Mai"));
  Frames(1);
  const std::string events = nlohmann::json(rt().events().events()).dump();
  EXPECT_NE(events.find("the entry for the board \\\"Truc1\\\" was not stored (status 404)"), std::string::npos) << events;
  EXPECT_EQ(events.find("not-a-write-code"), std::string::npos);
}

}  // namespace
}  // namespace nr::test
