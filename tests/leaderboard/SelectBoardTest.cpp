// The board in the main menu: a player who has finished Truc1 chooses it on the level board,
// opens its board with the leaderboard button, enters a name, submits and finds the time among
// the best, served by our own service.
#include "LeaderboardTestSupport.h"

namespace nr::test {
namespace {

class SelectBoardTest : public GameFixture {
 protected:
  void SetUp() override {
    game.http().SetWaitForAnswers(true);
    game.SetSettings(Settings::FromJson(BoardSettings(service.baseUrl(), service.config())));
    prefs().SetInt("TRUC1score", 72340);  // the level hub wrote the finish time
    LoadScene("Select");
    Frames(2);
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    Transform& rows = Find("Canvas/LeaderboardPanel/Box/List/Rows")->transform();
    for (int i = 0; i < rows.childCount(); ++i) {
      GameObject& row = rows.GetChild(i)->gameObject();
      out.push_back(row.transform().GetChild(0)->gameObject().GetComponent<Text>()->text + " " +
                    row.transform().GetChild(1)->gameObject().GetComponent<Text>()->text);
    }
    return out;
  }

  LocalBoardService service;
};

TEST_F(SelectBoardTest, TheLevelBoardOpensTheLevelsBoardAndTheNewTimeShowsAmongTheBest) {
  service.store().Submit("Truc1", {"UserIdTRUC1999", 1, 61000, "Rin", "2026-12-24 19:00:00"});
  Get<Button>("Canvas/LevelBoard/TrucStrip/Row/Truc1")->Click();  // the first tap selects the level
  Frames(1);
  Get<Button>("Canvas/LevelBoard/LeaderboardButton")->Click();
  Seconds(1.2);
  GameObject* panel = Find("Canvas/LeaderboardPanel");
  ASSERT_TRUE(panel->activeInHierarchy());
  EXPECT_EQ(Get<Leader>("Canvas/LeaderboardPanel")->lvname, "Truc1");
  EXPECT_EQ(Get<Text>("Canvas/LeaderboardPanel/Box/Mine/MyScore")->text, "01:12.34");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Rin 01:01.00"}));

  Get<InputField>("Canvas/LeaderboardPanel/Box/Entry/Name")->SetText("Kaede");
  Get<Button>("Canvas/LeaderboardPanel/Box/Entry/Submit")->Click();
  Seconds(3.2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Rin 01:01.00", "Kaede 01:12.34"}));
  Tap("Escape");
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace nr::test
