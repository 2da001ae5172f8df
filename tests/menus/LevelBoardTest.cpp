// The level board: locks and unlocking, the chapter requirements and scroll totals, the two-tap
// choice and play, the backgrounds by progress and the slide to the highest open level.
#include "MenuFixture.h"
#include "menus/LevelButton.h"
#include "menus/MainSlideLevels.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace nr::test {
namespace {

// Drives the level board through its buttons and checks locks, glow, scrolls, backgrounds and
// strip positions against stored progress. A level counts as open when its name is stored as 1,
// unless it is not built or its chapter's requirement is not met; its scrolls are stored under the
// name with "Scroll" added. The board takes these in as it opens, so progress is set between
// Returning() and OpenMenu(). The strips slide over time, so the tests that measure them let the
// opening slide finish first.
constexpr const char* kLevelBoard = "Canvas/LevelBoard";

class LevelBoardTest : public MenuFixture {
 protected:
  // The chapter is the name up to its first digit: "Truc15" gives "Truc" and the path
  // TrucStrip/Row/Truc15 under the board. Fin and Boss levels share the FinalStrip.
  static std::string ButtonPath(const std::string& level) {
    const std::string chapter = level.substr(0, level.find_first_of("0123456789"));
    if (chapter == "Fin" || chapter == "Boss") return std::string(kLevelBoard) + "/FinalStrip/Row/" + level;
    return std::string(kLevelBoard) + "/" + chapter + "Strip/Row/" + level;
  }
  LevelButton* Level(const std::string& level) { return Get<LevelButton>(ButtonPath(level)); }
  void Tap(const std::string& level) { Click(ButtonPath(level)); }
  bool Locked(const std::string& level) { return Shown(ButtonPath(level) + "/Lock"); }
  bool Glowing(const std::string& level) { return Shown(ButtonPath(level) + "/Glow"); }
  // Returns the first background shown in chapter order, or an empty string if none is. An earlier
  // one left on would hide a later one and fail the test.
  std::string Background() {
    for (const char* b : {"truc", "rung", "nui", "fin", "boss"})
      if (Shown(std::string("Canvas/Backgrounds/") + b)) return b;
    return "";
  }
  // Counts the scrolls drawn in plain opaque white; a dimmed or tinted one does not count.
  int BrightScrolls() {
    int n = 0;
    for (int i = 1; i <= 3; ++i)
      if (Get<Image>(std::string(kLevelBoard) + "/ScrollX3/Scroll" + std::to_string(i))->color == Color{1, 1, 1, 1}) ++n;
    return n;
  }
  // The row's offset is 0 at the first level and goes negative as the strip slides left to later
  // ones.
  float StripX(const std::string& chapter) {
    return Get<RectTransform>(std::string(kLevelBoard) + "/" + chapter + "Strip/Row")->anchoredPosition.x;
  }
};

TEST_F(LevelBoardTest, AFreshBoardOpensTruc1AndLocksEveryOtherLevel) {
  Returning();
  OpenMenu();
  EXPECT_EQ(prefs().GetInt("Truc1"), 1);
  EXPECT_FALSE(Locked("Truc1"));
  for (const char* level : {"Truc2", "Truc15", "Rung1", "Nui7", "Fin1", "Boss1"}) {
    EXPECT_TRUE(Locked(level)) << level;
    // The board also writes entries for locked levels, so a key that exists does not mean an open
    // level.
    EXPECT_TRUE(prefs().HasKey(level)) << level;
    EXPECT_EQ(prefs().GetInt(std::string(level) + "Scroll", -1), 0) << level;
  }
  EXPECT_EQ(Background(), "truc");
  // Fifteen levels with up to three scrolls each make the 45.
  EXPECT_EQ(TextAt("Canvas/LevelBoard/TrucStrip/Total"), "0/45");
  EXPECT_FALSE(Shown("Canvas/LevelBoard/PlayButton"));
  EXPECT_FALSE(Shown("Canvas/LevelBoard/LeaderboardButton"));
}

TEST_F(LevelBoardTest, ALockedLevelRefusesWithTheRefusalSoundAndHidesPlay) {
  Returning();
  OpenMenu();
  // Truc1 is chosen first so that the refusal has a glow and a Play button to take away.
  Tap("Truc1");
  EXPECT_TRUE(Shown("Canvas/LevelBoard/PlayButton"));
  Tap("Truc2");
  EXPECT_EQ(Sounds("ClickLevelFalse"), 1u);
  EXPECT_FALSE(Shown("Canvas/LevelBoard/PlayButton"));
  EXPECT_FALSE(Glowing("Truc1")) << "the earlier choice is cleared";
  EXPECT_FALSE(Shown("Canvas/LevelBoard/ScrollX3"));
}

TEST_F(LevelBoardTest, TheFirstTapChoosesTheSecondPlaysAndAnotherLevelTakesTheGlow) {
  Returning();
  prefs().SetInt("Truc1Scroll", 2);
  prefs().SetInt("Truc2", 1);
  OpenMenu();
  Tap("Truc1");
  EXPECT_TRUE(Glowing("Truc1"));
  EXPECT_TRUE(Shown("Canvas/LevelBoard/PlayButton"));
  EXPECT_TRUE(Shown("Canvas/LevelBoard/LeaderboardButton"));
  EXPECT_EQ(BrightScrolls(), 2);
  EXPECT_EQ(Sounds("ClickLevel"), 1u);

  Tap("Truc2");
  EXPECT_FALSE(Glowing("Truc1"));
  EXPECT_TRUE(Glowing("Truc2"));
  // Truc2 has no stored scrolls, so the two lit for Truc1 must go dark again.
  EXPECT_EQ(BrightScrolls(), 0);

  // Only a second tap on the same level plays; the tap on Truc2 above merely moved the choice.
  Tap("Truc2");
  EXPECT_EQ(Sounds("ClickPlay"), 1u);
  EXPECT_TRUE(Shown("Canvas/Loading"));
  EXPECT_EQ(SceneAfterFrame(), "Truc2");
}

TEST_F(LevelBoardTest, ThePlayButtonPlaysTheChosenLevel) {
  Returning();
  OpenMenu();
  Tap("Truc1");
  Click("Canvas/LevelBoard/PlayButton");
  EXPECT_EQ(SceneAfterFrame(), "Truc1");
}

TEST_F(LevelBoardTest, AnOpenLevelThatIsNotBuiltStaysLocked) {
  Returning();
  // Stored as open but absent from the build list, the level must still refuse, as there is no
  // scene to load.
  prefs().SetInt("Truc14", 1);
  OpenMenu();
  ASSERT_FALSE(rt().buildList().ByName("Truc14")) << "pick a level that is not built yet";
  EXPECT_TRUE(Locked("Truc14"));
  Tap("Truc14");
  EXPECT_EQ(Sounds("ClickLevelFalse"), 1u);
  Frames(1);
  EXPECT_EQ(scene().name(), "Select");
}

TEST_F(LevelBoardTest, AChapterRequirementLocksItsFirstLevelUntilTheScrollsOfTheChapterBefore) {
  for (const int scrolls : {29, 30}) {
    Returning();
    // Rung1 is stored as open, so that only the missing scrolls can lock it.
    prefs().SetInt("Rung1", 1);
    prefs().SetInt("Truc1", 1);
    for (int i = 1; i <= 15; ++i) prefs().SetInt("Truc" + std::to_string(i) + "Scroll", i <= scrolls / 2 ? 2 : 0);
    // Spreads the total over the levels. For 29, fourteen levels get 2 and Truc15 gets the odd 1;
    // for 30, all fifteen have 2. This line overwrites what the loop gave Truc15, so it must add
    // that 2 back.
    prefs().SetInt("Truc15Scroll", scrolls % 2 + (scrolls / 2 >= 15 ? 2 : 0));
    OpenMenu();
    const bool enough = scrolls >= 30;
    EXPECT_EQ(TextAt("Canvas/LevelBoard/TrucStrip/Total"), std::to_string(scrolls) + "/45");
    EXPECT_EQ(Shown("Canvas/LevelBoard/RungStrip/Required"), !enough) << scrolls;
    // Checked is true while the requirement is still unmet.
    EXPECT_EQ(Level("Rung1")->Checked, !enough) << scrolls;
    if (!enough) {
      EXPECT_TRUE(Locked("Rung1"));
      Tap("Rung1");
      EXPECT_EQ(Sounds("ClickLevelFalse"), 1u);
    }
  }
}

TEST_F(LevelBoardTest, TheBackgroundTellsHowFarThePlayerHasCome) {
  struct Case {
    std::vector<const char*> open;
    const char* background;
  };
  // The furthest chapter with an open level decides, even with gaps: Fin1 alone gives fin, and
  // Boss1 gives boss without any Fin level.
  for (const Case& c : {Case{{}, "truc"}, Case{{"Rung1"}, "rung"}, Case{{"Rung1", "Nui1"}, "nui"},
                        Case{{"Fin1"}, "fin"}, Case{{"Rung1", "Nui1", "Boss1"}, "boss"}}) {
    Returning();
    for (const char* level : c.open) prefs().SetInt(level, 1);
    OpenMenu();
    EXPECT_EQ(Background(), c.background);
    // Levels opened for one case would otherwise stay open in the next and could push its
    // background further.
    prefs().DeleteAll();
  }
}

TEST_F(LevelBoardTest, EachStripSlidesToItsHighestOpenLevel) {
  Returning();
  for (int i = 1; i <= 13; ++i) prefs().SetInt("Truc" + std::to_string(i), 1);
  prefs().SetInt("Rung1", 0);
  OpenMenu();
  const MainSlideLevels* truc = Get<MainSlideLevels>("Canvas/LevelBoard/TrucStrip");
  Seconds(1.2);
  // The targets count from zero, so thirteen open levels end at index 12. The Rung strip has none
  // open and rests at index 0.
  EXPECT_FLOAT_EQ(StripX("Truc"), truc->target[12]);
  EXPECT_LT(StripX("Truc"), 0.0f);
  EXPECT_FLOAT_EQ(StripX("Rung"), Get<MainSlideLevels>("Canvas/LevelBoard/RungStrip")->target[0]);
}

TEST_F(LevelBoardTest, AStripIsDraggedByHandWithinItsPositionsAndTheDragPlaysNoLevel) {
  Returning();
  for (int i = 1; i <= 15; ++i) prefs().SetInt("Truc" + std::to_string(i), 1);
  OpenMenu();
  Seconds(1.2);
  const MainSlideLevels* truc = Get<MainSlideLevels>("Canvas/LevelBoard/TrucStrip");
  EXPECT_FLOAT_EQ(StripX("Truc"), truc->target[14]);
  // Canvas pixels, origin bottom-left: the Truc row is at y 360 + 205, a button at x 640 + 40.
  auto touch = [&](TouchPhase phase, float x) {
    // A frame after each event keeps press, moves and release apart, as with a real finger.
    game.input().QueueTouch(0, phase, {x, 565});
    Frames(1);
  };
  // The finger goes down on a button, so the release could be taken for a tap; the missing
  // ClickLevel sound shows that the drag cancelled it.
  touch(TouchPhase::Began, 680);
  for (float x = 700; x <= 1200; x += 50) touch(TouchPhase::Moved, x);
  touch(TouchPhase::Ended, 1200);
  EXPECT_FLOAT_EQ(StripX("Truc"), 0.0f) << "dragged right as far as the first level";
  EXPECT_EQ(Sounds("ClickLevel"), 0u);
  EXPECT_EQ(scene().name(), "Select");
}

TEST_F(LevelBoardTest, AButtonChosenByKeysOutsideTheViewIsSlidIntoIt) {
  Returning();
  prefs().SetInt("Truc1", 1);
  OpenMenu();
  Seconds(1.2);
  ASSERT_FLOAT_EQ(StripX("Truc"), 0.0f);
  UISystem* ui = scene().GetSystem<UISystem>();
  // Setting the selection stands in for moving to the button by keys. Truc15 is locked, yet the
  // strip must still bring it into view.
  ui->SetSelected(Get<Button>(ButtonPath("Truc15")));
  Seconds(0.5);
  // The button's x within its row plus the row's offset is its place from the middle of the view,
  // whose edges are at -640 and 640. It has to end at least kFollowMargin inside the edge, with
  // half a pixel to spare for rounding.
  const float x15 = Get<RectTransform>(ButtonPath("Truc15"))->anchoredPosition.x + StripX("Truc");
  EXPECT_LE(x15, 640.0f - MainSlideLevels::kFollowMargin + 0.5f);
  EXPECT_LT(StripX("Truc"), 0.0f);
  ui->SetSelected(Get<Button>(ButtonPath("Truc1")));
  Seconds(0.5);
  const float x1 = Get<RectTransform>(ButtonPath("Truc1"))->anchoredPosition.x + StripX("Truc");
  EXPECT_GE(x1, -640.0f + MainSlideLevels::kFollowMargin - 0.5f) << "back in view";
}

TEST_F(LevelBoardTest, TheLeaderboardButtonOpensThePanelForTheChosenLevel) {
  Returning();
  OpenMenu();
  // The leaderboard button is hidden until a level is chosen, so the tap has to come first.
  Tap("Truc1");
  Click("Canvas/LevelBoard/LeaderboardButton");
  EXPECT_TRUE(Shown("Canvas/LeaderboardPanel"));
  Click("Canvas/LeaderboardPanel/Box/Back");
  EXPECT_FALSE(Shown("Canvas/LeaderboardPanel"));
}

}  // namespace
}  // namespace nr::test
