// The board panel against our own service: opening a level's board, the best-first ten of that
// level only, submitting (and when a time qualifies), the player's identity, the failure message
// and the back key.
#include "LeaderboardTestSupport.h"

namespace nr::test {
namespace {

TEST_F(BoardPanelFixture, ANewPlayerSubmitsAndSeesTheTimeAmongTheBest) {
  Seed("Truc1", "UserIdTRUC1111", 1, 65000, "Ann");
  Seed("Truc1", "UserIdTRUC1222", 1, 80000, "Bob");
  prefs().SetInt("TRUC1score", 70000);
  OpenBoard();
  EXPECT_TRUE(Shown("Box/List"));
  EXPECT_FALSE(Shown("Box/Loading"));
  EXPECT_EQ(TextOf("Box/Title"), "Chapter 1 - Level 1");
  EXPECT_EQ(TextOf("Box/Mine/MyScore"), "01:10.00");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Ann 01:05.00", "Bob 01:20.00"}));

  SubmitAs("Mai");
  EXPECT_EQ(prefs().GetString("UserName"), "Mai");
  const std::string id = prefs().GetString("UserIdTRUC1");
  EXPECT_EQ(id.rfind("UserIdTRUC1", 0), 0u);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Ann 01:05.00", "Mai 01:10.00", "Bob 01:20.00"}));

  // A better run later goes in under the same identity, replacing the old time.
  prefs().SetInt("TRUC1score", 60000);
  SubmitAs("Mai");
  EXPECT_EQ(prefs().GetString("UserIdTRUC1"), id);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Mai 01:00.00", "Ann 01:05.00", "Bob 01:20.00"}));
  EXPECT_EQ(service.store().Read("Truc1", 0, 100).size(), 3u);
}

TEST_F(BoardPanelFixture, ShowsOnlyThisLevelsBestTenBestFirst) {
  for (int i = 0; i < 12; ++i) Seed("Truc1", "id" + std::to_string(i), 1, 90000 - i * 1000, "P" + std::to_string(i));
  Seed("Truc1", "other-level", 2, 1000, "Truc2Entry");  // its build index names Truc2
  Seed("Truc1", "no-scene", 999, 1000, "Nowhere");       // names no scene: skipped
  OpenBoard();
  std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows.front(), "P11 01:19.00");
  EXPECT_EQ(rows.back(), "P2 01:28.00");
  EXPECT_EQ(leader().orderByDescendingResult.size(), 10u);
}

TEST_F(BoardPanelFixture, OneDisplayNameTwiceKeepsTheBetterTime) {
  Seed("Truc1", "UserIdTRUC1a", 1, 50000, "Twin");
  Seed("Truc1", "UserIdTRUC1b", 1, 40000, "Twin");
  OpenBoard();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Twin 00:40.00"}));
}

TEST_F(BoardPanelFixture, SubmitsOnlyTimesThatCanBeOnTheBoard) {
  struct Case {
    int entries;   // on the board before (the slowest at 70 s when there are ten)
    bool opened;   // a board was received first
    int time;
    bool sent;
  } cases[] = {
      {0, false, 1, true},  {0, false, 0, false},            // nothing received yet: any real time
      {3, true, 31, true},  {3, true, 30, false},            // a short board: at least 31 ms
      {10, true, 70000, true}, {10, true, 70001, false},     // a full board: not slower than its tenth
      {0, true, 0, false},                                   // never finished: 00:00.00, nothing sent
  };
  for (const Case& c : cases) {
    service.store().Clear();
    for (int i = 0; i < c.entries; ++i) Seed("Truc1", "id" + std::to_string(i), 1, 70000 - i, "P" + std::to_string(i));
    LoadTestFile("leaderboard/board_panel.json", "Select", 34);
    Frames(1);
    prefs().DeleteKey("TRUC1score");
    if (c.opened) {
      OpenBoard();
    } else {
      leader().lvname = "Truc1";
    }
    if (c.time) prefs().SetInt("TRUC1score", c.time);
    if (c.opened && c.time == 0) {
      EXPECT_EQ(TextOf("Box/Mine/MyScore"), "00:00.00");
    }
    int before = AddRequests();
    leader().SubmitScore();
    EXPECT_EQ(AddRequests() - before, c.sent ? 1 : 0) << c.entries << " entries, " << c.time << " ms";
  }
}

TEST_F(BoardPanelFixture, NoAnswerShowsAMessageInThePlayersLanguageAndRetryLoadsAgain) {
  // A port nothing listens on: the service of this fixture, stopped.
  int port = service.port();
  UseSettings(BoardSettings("http://127.0.0.1:1/", service.config()));
  prefs().SetInt("Language", 2);
  OpenBoard();
  Seconds(0.5);
  EXPECT_FALSE(Shown("Box/Loading"));
  EXPECT_TRUE(Shown("Box/Failed"));
  EXPECT_EQ(TextOf("Box/Failed/Message").rfind("Die Bestenliste ist nicht erreichbar.", 0), 0u);
  EXPECT_EQ(TextOf("Box/Failed/Retry/Label"), "Erneut versuchen");

  UseSettings(BoardSettings("http://127.0.0.1:" + std::to_string(port) + "/", service.config()));
  Seed("Truc1", "x", 1, 45000, "Back");
  Click(std::string(kPanel) + "/Box/Failed/Retry");
  EXPECT_TRUE(Shown("Box/Loading"));
  Seconds(1.2);
  EXPECT_FALSE(Shown("Box/Failed"));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Back 00:45.00"}));
}

TEST_F(BoardPanelFixture, BoardsWithoutCodesFailAtOnceAndLogWhy) {
  UseSettings({{"leaderboard", {{"baseUrl", service.baseUrl()}}}});
  OpenBoard();
  EXPECT_TRUE(Shown("Box/Failed"));
  bool logged = false;
  for (const auto& e : rt().events().events())
    if (e["kind"] == "error" && e.dump().find("no read code for the board \\\"Truc1\\\"") != std::string::npos) logged = true;
  EXPECT_TRUE(logged);
}

TEST_F(BoardPanelFixture, TheBackKeyClosesThePanelInEveryState) {
  for (int state = 0; state < 3; ++state) {
    Click("Canvas/Open");
    if (state >= 1) Seconds(1.2);        // the board shown
    if (state == 2) SubmitAs("Mai");      // after a submission
    ASSERT_TRUE(Panel().activeSelf());
    Tap("Escape");
    EXPECT_FALSE(Panel().activeSelf()) << state;
    Frames(1);
  }
}

TEST_F(BoardPanelFixture, TitlesAndCategories) {
  struct Case {
    const char* level;
    const char* title;
  } cases[] = {{"Rung3", "Chapter 2 - Level 3"}, {"Nui15", "Chapter 3 - Level 15"}, {"Boss1", "Boss"},
               {"Fin1", "Boss"} /* any other name keeps the title */, {"Truc12", "Chapter 1 - Level 12"}};
  Click("Canvas/Open");
  for (const Case& c : cases) {
    leader().LevelSellected(c.level);
    EXPECT_EQ(TextOf("Box/Title"), c.title) << c.level;
  }
  EXPECT_EQ(leader().num, 12);
  EXPECT_EQ(leader().NameFromIndex(2), "Truc2");
  EXPECT_EQ(leader().sceneIndexFromName("truc2"), 2);
  EXPECT_EQ(leader().sceneIndexFromName("Nowhere"), -1);
  Dropdown& category = *Get<Dropdown>(std::string(kPanel) + "/Box/Category");
  EXPECT_EQ(category.value(), 11);  // follows the level shown (Truc12)
  category.SetValue(1);
  EXPECT_EQ(leader().lvname, "Truc2");
  EXPECT_EQ(TextOf("Box/Title"), "Chapter 1 - Level 2");
}

}  // namespace
}  // namespace nr::test
