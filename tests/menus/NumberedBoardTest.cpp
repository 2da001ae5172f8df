// The numbered board's sprite buttons and the quit prompt of sprite buttons, driven as the touch
// dispatcher drives them: "OnPress_IE", then "OnClick_IE" and "OnRelease_IE" on the same object.
#include "MenuFixture.h"
#include "menus/LevelSelectButton.h"
#include "menus/Quit.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace nr::test {
namespace {

// Sends touch messages straight to the sprite buttons of a small test scene and checks the stored
// level keys, the sprites shown and whether a load or a quit was asked for. A level's key is its
// plain number, such as "2", and its value decides both the sprite and whether a touch does
// anything. The levels themselves are not built, so an attempted load shows as one logged error,
// and no error means that nothing was tried.
class NumberedBoardTest : public MenuFixture {
 protected:
  void Open() {
    LoadTestFile("menus/numbered.json", "Numbered");
    Frames(1);
  }
  // The click has to arrive between press and release: a release without a click before it drops
  // the press.
  void Touch(const std::string& name) {
    Find(name)->SendMessage("OnPress_IE", 0);
    Find(name)->SendMessage("OnClick_IE");
    Find(name)->SendMessage("OnRelease_IE", 0);
  }
  std::string SpriteOf(const std::string& name) {
    const Sprite* s = Get<SpriteRenderer>(name)->sprite;
    return s ? s->name : "";
  }
};

TEST_F(NumberedBoardTest, KeysAreCreatedAndShownAsLocksOrStars) {
  struct Case {
    int stored;  // -1: no key yet
    const char* sprite;
  };
  for (const Case c : {Case{-1, "ui/menu/glow"}, Case{0, "ui/menu/lock"}, Case{1, "ui/menu/node"},
                       Case{4, "props/diamond"}, Case{5, "ui/menu/glow"}}) {
    prefs().DeleteAll();
    // For -1 the key is left out, so that the board has to create it itself.
    if (c.stored >= 0) prefs().SetInt("2", c.stored);
    Open();
    // A missing key is expected to show the lock, so the sprite written in the -1 case is not
    // used.
    EXPECT_EQ(SpriteOf("Level2"), c.stored < 0 ? "ui/menu/lock" : c.sprite) << c.stored;
  }
  // The last round also began with an empty store, so level 1 is opened by the board itself while
  // level 2 starts locked.
  EXPECT_EQ(prefs().GetInt("1"), 1);
  EXPECT_EQ(SpriteOf("Level1"), "ui/menu/node");
}

TEST_F(NumberedBoardTest, ALockedLevelIgnoresPressesAndAnOpenOneLoadsItsScene) {
  Open();
  Touch("Level2");
  Frames(1);
  EXPECT_EQ(scene().name(), "Numbered");
  EXPECT_EQ(Errors(), 0u) << "nothing was loaded";
  Touch("Level1");
  Frames(1);
  EXPECT_EQ(Errors(), 1u) << "the level \"1\" is not built: a logged error";
  EXPECT_FALSE(Find("Loading")->activeSelf()) << "nothing covers the board";
}

TEST_F(NumberedBoardTest, AFingerThatSlidOffAnOpenLevelBeforeLiftingOpensNothing) {
  Open();
  Find("Level1")->SendMessage("OnPress_IE", 0);
  // The press alone must not load: it only arms the button through tg, and this release disarms
  // it.
  Find("Level1")->SendMessage("OnRelease_IE", 0);  // the dispatcher's release without a click
  Frames(1);
  EXPECT_EQ(Errors(), 0u) << "nothing was loaded";
  EXPECT_FALSE(Get<LevelSelectButton>("Level1")->tg) << "the press is dropped";
}

TEST_F(NumberedBoardTest, UnlockAllOpensTheThirtyFiveLevels) {
  LoadScene("Select");
  // The component needs no board: it is added to an object of the main menu and does its work in
  // the next frame.
  Find("Menu")->AddComponent<UnlockAll>();
  Frames(1);
  for (int i = 1; i <= 35; ++i) EXPECT_EQ(prefs().GetInt(std::to_string(i)), 2) << i;
}

TEST_F(NumberedBoardTest, TheQuitButtonShowsTheRatingBoardEveryThirdPressOnceLevelFiveIsOpen) {
  // The rating board depends on level five being open, so its key is stored before the scene
  // loads.
  prefs().SetInt("5", 2);
  Open();
  // Each press starts a new run (quitting ends the run); the count of quit presses goes 1, 2, then
  // the third shows the board instead of quitting.
  std::vector<int> rates;
  std::vector<float> boardY;
  for (int press = 0; press < 3; ++press) {
    Open();
    Touch("Quit");
    rates.push_back(prefs().GetInt("Rate"));
    // The board waits out of view at height 20 and is moved to 0 to be seen.
    boardY.push_back(Find("Board")->transform().position().y);
  }
  // The third press sets the count back to 0, so the cycle can begin again.
  EXPECT_EQ(rates, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(boardY, (std::vector<float>{20, 20, 0})) << "the prompt board comes into view on the third";
}

TEST_F(NumberedBoardTest, WithoutLevelFiveOrOnceAnsweredTheQuitButtonQuits) {
  for (const bool answered : {false, true}) {
    prefs().DeleteAll();
    if (answered) {
      prefs().SetInt("5", 2);
      // The count is already past three here, yet the board stays at 20 once the answer keys are
      // set.
      prefs().SetInt("Rate", 5);
      prefs().SetInt("Rated", 1);
      prefs().SetInt("Tanxuat", 1);
    }
    Open();
    Touch("Quit");
    EXPECT_FLOAT_EQ(Find("Board")->transform().position().y, 20.0f) << answered;
    EXPECT_TRUE(rt().quitRequested());
  }
}

TEST_F(NumberedBoardTest, RatingOkRemembersTheAnswerOpensTheStoreAndQuits) {
  Open();
  Touch("RateOk");
  EXPECT_EQ(prefs().GetInt("Rated"), 1);
  EXPECT_EQ(LastUrl(), "https://example.org/store");
  EXPECT_TRUE(rt().quitRequested());
}

}  // namespace
}  // namespace nr::test
