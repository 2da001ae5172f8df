// The on-screen touch buttons drive the hero's handlers, and they show only while touch is used.
#include "GameFixture.h"
#include "Lessons.h"
#include "platform/ui/CanvasGroup.h"
#include "player/NinjaMovementScript.h"

namespace nr::test {

// Plays the level through queued touches and key taps, then reads the effect on the hero and on
// the opacity of the button group. Lessons are marked as seen before the scene loads, and the
// opening walk-in is waited out, so that nothing but the test's own input moves the hero.
class TouchControlsTest : public GameFixture {
 protected:
  void SetUp() override {
    SeeAllLessons(prefs());
    LoadScene("Truc1");
    Seconds(1.5);  // the opening walk-in ends with the fade
  }
  NinjaMovementScript* hero() { return scene().FindWithTag("Player")->GetComponent<NinjaMovementScript>(); }
  float controlsAlpha() { return Find("Canvas/PlayButton")->GetComponent<CanvasGroup>()->alpha; }
  void Touch(TouchPhase phase, Vec2 at) { game.input().QueueTouch(0, phase, at); }
};

TEST_F(TouchControlsTest, HoldingTheLeftButtonRunsTheHeroAndLiftingStopsHim) {
  const float startX = hero()->transform().position().x;
  Touch(TouchPhase::Began, {110, 110});  // "Canvas/PlayButton/Left"
  Frames(30);
  EXPECT_TRUE(hero()->Btn_Left_bool);
  // Left is towards smaller x; a full unit is asked for, so that a twitch does not pass as
  // running.
  EXPECT_LT(hero()->transform().position().x, startX - 1.0f);
  Touch(TouchPhase::Ended, {110, 110});
  Frames(2);
  EXPECT_FALSE(hero()->Btn_Left_bool);
  EXPECT_EQ(rt().events().Count("error"), 0u);
}

TEST_F(TouchControlsTest, ControlsFadeForTheKeyboardAndComeBackOnTouch) {
  EXPECT_FLOAT_EQ(controlsAlpha(), 1.0f) << "shown before any input, as on a phone";
  Tap("d");
  Seconds(0.5);
  EXPECT_FLOAT_EQ(controlsAlpha(), 0.0f);
  EXPECT_TRUE(Find("Canvas/PlayButton/Left")->activeInHierarchy()) << "presentation only: still there";
  Touch(TouchPhase::Began, {640, 500});
  // A frame has to run between the two, so that the finger is seen down before it lifts.
  Frames(1);
  Touch(TouchPhase::Ended, {640, 500});
  Seconds(0.5);
  EXPECT_FLOAT_EQ(controlsAlpha(), 1.0f);
}

}  // namespace nr::test
