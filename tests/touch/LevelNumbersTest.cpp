// The shipped board of sprite buttons (LevelNumbers), played with touches through its camera's
// dispatcher as a finger or the mouse plays it: the numbers follow the named levels' progress, a tap
// plays an open level, the arrows turn the page (also on the input script's click), Back goes to the main menu, and Quit brings up the
// rating board, whose answers take the taps in front of the levels behind it.
#include "TouchFixture.h"
#include "menus/LevelSelectButton.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace nr::test {

class LevelNumbersTest : public TouchFixture {
 protected:
  void Open() {
    LoadScene("LevelNumbers");
    Frames(1);
  }
  void TapOn(const std::string& object) {
    Touch(0, TouchPhase::Began, At(object));
    Touch(0, TouchPhase::Ended, At(object));
    Frames(1);
  }
  std::string StarsOf(int n) {
    const std::string page = n <= 10 ? "Pages/Page1/" : "Pages/Page2/";
    const Sprite* s = Get<SpriteRenderer>(page + "Level" + std::to_string(n) + "/Stars")->sprite;
    return s ? s->name : "";
  }
  size_t Errors() { return rt().events().Count("error"); }
};

TEST_F(LevelNumbersTest, TheNumbersFollowTheNamedLevelsAndATapPlaysAnOpenOne) {
  prefs().SetInt("Truc1", 1);
  prefs().SetInt("Truc1Scroll", 2);
  prefs().SetInt("Truc2", 1);
  prefs().SetInt("Truc3", 0);
  prefs().SetInt("3", 4);          // a stale number key is brought in line with its level
  prefs().SetInt("Truc14", 1);     // open, but not in the build
  Open();
  EXPECT_EQ(StarsOf(1), "ui/menu/stars_2");
  EXPECT_EQ(StarsOf(2), "ui/menu/stars_0");
  EXPECT_EQ(StarsOf(3), "ui/menu/lock");
  EXPECT_EQ(StarsOf(14), "ui/menu/lock");
  EXPECT_EQ(prefs().GetInt("1"), 3);
  EXPECT_EQ(prefs().GetInt("3"), 0);
  EXPECT_EQ(prefs().GetInt("14"), 0);

  TapOn("Level3");
  EXPECT_EQ(scene().name(), "LevelNumbers") << "a locked level ignores the tap";
  Touch(0, TouchPhase::Began, At("Level2"));
  Touch(0, TouchPhase::Ended, At("Level3"));
  Frames(1);
  EXPECT_EQ(scene().name(), "LevelNumbers") << "a finger that slid off level 2 plays nothing";
  TapOn("Level2");
  EXPECT_EQ(scene().name(), "Truc2");
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(LevelNumbersTest, AFreshInstallOpensLevelOneAndTheArrowsTurnThePage) {
  Open();
  EXPECT_EQ(StarsOf(1), "ui/menu/stars_0");
  EXPECT_EQ(StarsOf(2), "ui/menu/lock");
  const float level11 = Find("Level11")->transform().position().x;
  EXPECT_GT(level11, 6.4f) << "the second page waits right of the view";
  TapOn("NextPage");
  EXPECT_NEAR(Find("Level11")->transform().position().x, level11 - 12.8f, 1e-4f);
  TapOn("PreviousPage");
  EXPECT_NEAR(Find("Level11")->transform().position().x, level11, 1e-4f);
  // The input script's `click` is a whole tap on a sprite button too.
  EXPECT_TRUE(Find("NextPage")->SendMessage("Click", {}, SendMessageOptions::RequireReceiver));
  EXPECT_NEAR(Find("Level11")->transform().position().x, level11 - 12.8f, 1e-4f);
  Find("PreviousPage")->SendMessage("Click");
  TapOn("Level1");
  EXPECT_EQ(scene().name(), "Truc1");
}

TEST_F(LevelNumbersTest, TheMainMenuOpensTheBoardAndBackReturnsToIt) {
  LoadScene("Select");
  Frames(1);
  Find("Canvas/LevelBoard/NumbersButton")->SendMessage("Click");
  Frames(2);
  ASSERT_EQ(scene().name(), "LevelNumbers");
  EXPECT_EQ(scene().buildIndex(), 54);
  TapOn("Back");
  EXPECT_EQ(scene().name(), "Select");
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(LevelNumbersTest, QuitShowsTheRatingBoardOnTheThirdQuitOnceLevelFiveIsOpen) {
  prefs().SetInt("Truc5", 1);
  prefs().SetInt("Rate", 2);  // two quits counted already
  prefs().SetInt("Rated", 0);
  prefs().SetInt("Tanxuat", 1);
  Open();
  TapOn("Quit");
  EXPECT_FALSE(rt().quitRequested());
  EXPECT_NEAR(Find("RateBoard")->transform().position().y, 0, 1e-4f) << "the rating board comes into view";

  // Level 3 lies behind the board's frame: a tap there goes to the frame, and plays nothing.
  TapOn("Level3");
  EXPECT_EQ(scene().name(), "LevelNumbers");
  TapOn("RateNo");
  EXPECT_EQ(prefs().GetInt("Rated"), 1);
  EXPECT_TRUE(rt().quitRequested());
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(LevelNumbersTest, OkRemembersTheAnswerAndOpensTheStoreSoQuitNeverAsksAgain) {
  prefs().SetInt("Truc5", 1);
  prefs().SetInt("Rate", 2);
  Open();
  TapOn("Quit");
  TapOn("RateOk");
  EXPECT_EQ(prefs().GetInt("Rated"), 1);
  EXPECT_EQ(rt().events().Count("url"), 1u);
  EXPECT_TRUE(rt().quitRequested());

  prefs().SetInt("Rate", 5);
  Open();
  TapOn("Quit");
  EXPECT_GT(Find("RateBoard")->transform().position().y, 10) << "answered: the board stays away";
}

}  // namespace nr::test
