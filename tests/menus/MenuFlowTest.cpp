// The game around its levels, played through the headless runner: a new player starts at the
// first-start scene, goes through the opening story to the main menu, plays Truc1 from the board
// (closing its first lessons) and comes back to the menu by every way out of the level.
#include "MenuFixture.h"
#include "level/GuideTrigger.h"
#include "level/MainEventsLog.h"
#include "level/ScriptSkipAnim.h"

namespace nr::test {
namespace {

class MenuFlowTest : public MenuFixture {
 protected:
  // From the board into Truc1 (two taps), past its opening fade.
  void PlayTruc1() {
    ASSERT_EQ(scene().name(), "Select");
    Click("Canvas/LevelBoard/TrucStrip/Row/Truc1");
    Click("Canvas/LevelBoard/TrucStrip/Row/Truc1");
    ASSERT_EQ(SceneAfterFrame(), "Truc1");
    Seconds(1.5);
    ReadLessons();
  }
  // A new player's lessons at the start of the level (the walk-in brings them one after the
  // other), each closed with its "ok" once it may be, until a second passes without one.
  void ReadLessons() {
    int quiet = 0;
    for (int frame = 0; frame < 60 * 15 && quiet < 60; ++frame) {
      GuideTrigger* open = nullptr;
      for (GameObject* go : scene().objects())
        if (auto* lesson = go->GetComponent<GuideTrigger>(); lesson && lesson->running()) open = lesson;
      quiet = open ? 0 : quiet + 1;
      if (open && open->canresume) Click(open->gameObject().Path() + "/Panel/Box/Close");
      Frames(1);
    }
    ASSERT_EQ(quiet, 60) << "a lesson stayed open";
  }
  MainEventsLog* hub() { return scene().FindWithTag("MainEventLog")->GetComponent<MainEventsLog>(); }
};

TEST_F(MenuFlowTest, ANewPlayerGoesFromTheFirstStartThroughTheStoryToTheBoardAndBackFromEveryWayOut) {
  LoadScene(game.FirstSceneName());
  ASSERT_EQ(scene().name(), "FirstScene");
  ASSERT_EQ(scene().buildIndex(), 0);
  Frames(1);
  Click("Canvas/Play");
  ASSERT_EQ(SceneAfterFrame(), "cot1");
  Seconds(ScriptSkipAnim::kShowDelay + 0.1);
  Click("Canvas/Skip/Button");
  ASSERT_EQ(SceneAfterFrame(), "Select");
  Frames(1);
  Click("Canvas/Guide/Box/Ok");

  // Home from the pause panel; the first lessons were read on the way in.
  PlayTruc1();
  EXPECT_EQ(prefs().GetInt("LessonRun"), 1);
  EXPECT_EQ(prefs().GetInt("LessonJump"), 1);
  Click("Canvas/HUD/PauseButton");
  EXPECT_FLOAT_EQ(rt().time().timeScale, 0.0f);
  Click("Canvas/PauseCanvas/Box/Home");
  EXPECT_EQ(SceneAfterFrame(), "Select");
  EXPECT_FLOAT_EQ(rt().time().timeScale, 1.0f);
  Frames(1);

  // Home from the finish board: Truc2 is open on the board afterwards.
  PlayTruc1();
  hub()->Finish(0);
  Seconds(MainEventsLog::kFinishDelay + MainEventsLog::kFinishBoardDelay + 1.5f);
  ASSERT_TRUE(Shown("Canvas/FinishCavas"));
  Click("Canvas/FinishCavas/Box/Home");
  EXPECT_EQ(SceneAfterFrame(), "Select");
  Frames(1);
  EXPECT_FALSE(Shown("Canvas/LevelBoard/TrucStrip/Row/Truc2/Lock"));

  // The main menu from the game-over board.
  PlayTruc1();
  hub()->Life = 0;
  hub()->hoisinhchua = true;
  hub()->HetMang();
  Seconds(MainEventsLog::kGameOverBoardDelay + 0.5f);
  ASSERT_TRUE(Shown("Canvas/GameOverCamvas"));
  Click("Canvas/GameOverCamvas/Box/MainMenu");
  EXPECT_EQ(SceneAfterFrame(), "Select");

  // A returning player's Play goes straight to the menu.
  LoadScene("FirstScene");
  Frames(1);
  Click("Canvas/Play");
  EXPECT_EQ(SceneAfterFrame(), "Select");
}

TEST_F(MenuFlowTest, TheOpeningStoryGoesOnToTheMenuByItselfAtItsEnd) {
  LoadScene("cot1");
  Seconds(30);
  EXPECT_EQ(scene().name(), "cot1");
  Seconds(10);
  EXPECT_EQ(scene().name(), "Select");
  EXPECT_EQ(Count("scene", "name", "Select"), 1u) << "loaded once";
}

}  // namespace
}  // namespace nr::test
