// The touch dispatcher: what each sprite button hears from a touch, on which layers and how far,
// and the releases that no touch may leave out (a finger sliding off, a cancelled touch).
#include "TouchFixture.h"
#include "menus/CameraTouchControl.h"

namespace nr::test {

using Log = std::vector<std::string>;

// Sends touches through the input queue and compares, message by message, what probes on the
// buttons heard from the dispatcher on the main camera. Touch numbers run through it all: they
// come back in the press and release messages and index the static hit and drag points. Reloading
// the scene gives fresh buttons, and probes are added after it.
class TouchDispatcherTest : public TouchFixture {
 protected:
  void SetUp() override { LoadButtons(); }
  CameraTouchControl& dispatcher() { return *Get<CameraTouchControl>("Main Camera"); }
};

TEST_F(TouchDispatcherTest, ATapPressesThenClicksAndReleasesWithItsTouchNumber) {
  TouchProbe& plain = Probe("Plain");
  // Off centre on purpose: Plain stands at (-3, -2.5), so the hit must be (-2.8, -2.4), the
  // finger's point and not the button's centre.
  Touch(3, TouchPhase::Began, At("Plain", {0.2f, 0.1f}));
  EXPECT_EQ(plain.log, (Log{"press 3"}));
  EXPECT_EQ(dispatcher().lastGo.get(), Find("Plain"));
  EXPECT_NEAR(CameraTouchControl::inputHitPos[3].x, -2.8f, 1e-4f) << "the world point the ray hit";
  EXPECT_NEAR(CameraTouchControl::inputHitPos[3].y, -2.4f, 1e-4f);
  Touch(3, TouchPhase::Ended, At("Plain"));
  EXPECT_EQ(plain.log, (Log{"press 3", "click", "release 3"}));
  EXPECT_EQ(dispatcher().lastGo.get(), nullptr) << "cleared once the release was delivered";

  plain.log.clear();
  // Queued directly, because Touch would run a frame between the press and the release.
  game.input().QueueTouch(0, TouchPhase::Began, At("Plain"));
  game.input().QueueTouch(0, TouchPhase::Ended, At("Plain"));
  Frames(1);
  EXPECT_EQ(plain.log, (Log{"press 0", "click", "release 0"})) << "a tap within one frame is a whole tap";
}

TEST_F(TouchDispatcherTest, WhatEachButtonHearsWhenATouchBeginsAndEndsInDifferentPlaces) {
  struct Case {
    const char* name;
    const char* from;  // object or "" for empty space
    const char* to;    // object, "" for empty space, "cancel" for a cancelled touch
    Log heardByNext, heardByRestart;
  };
  // A click goes to whatever lies under the finger at its end, even if the press was elsewhere,
  // while the pressed button still gets its release. Restart therefore hears a click without a
  // press, and must not act on it.
  const Case cases[] = {
      {"slides from one button to another", "Next", "Restart", {"press 1", "release 1"}, {"click", "release 1"}},
      {"slides off into empty space", "Next", "", {"press 1", "release 1"}, {}},
      {"comes from empty space", "", "Restart", {}, {"click", "release 1"}},
      {"ends on a collider of another layer", "Next", "Decor", {"press 1", "release 1"}, {}},
      {"ends on a collider beyond the ray's reach", "Next", "Far", {"press 1", "release 1"}, {}},
      {"is cancelled by the system", "Next", "cancel", {"press 1", "release 1"}, {}},
      {"lies only on empty space", "", "", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadButtons();
    TouchProbe& next = Probe("Next");
    TouchProbe& restart = Probe("Restart");
    // Counted after the reload, so that only a load caused by the touch could change the number.
    const size_t scenes = rt().events().Count("scene");
    const Vec2 empty = Screen({-5, -3});
    Touch(1, TouchPhase::Began, *c.from ? At(c.from) : empty);
    const std::string to = c.to;
    // Cancelled while still over Next, so a cancel handled like a normal end would show up as a
    // click.
    if (to == "cancel") Touch(1, TouchPhase::Canceled, At("Next"));
    else Touch(1, TouchPhase::Ended, to.empty() ? empty : At(to));
    EXPECT_EQ(next.log, c.heardByNext);
    EXPECT_EQ(restart.log, c.heardByRestart);
    Frames(1);
    EXPECT_EQ(rt().events().Count("scene"), scenes) << "no button acted";
  }
}

TEST_F(TouchDispatcherTest, TwoFingersKeepTheirOwnNumbersAndATouchThatVanishesLetsGo) {
  TouchProbe& plain = Probe("Plain");
  TouchProbe& plain2 = Probe("Plain2");
  Touch(0, TouchPhase::Began, At("Plain"));
  Touch(1, TouchPhase::Began, At("Plain2"));
  Touch(0, TouchPhase::Ended, At("Plain"));
  EXPECT_EQ(plain.log, (Log{"press 0", "click", "release 0"}));
  EXPECT_EQ(plain2.log, (Log{"press 1"})) << "the other finger still holds its button";
  // Plain already holds three entries from the first finger's tap; a press from touch 25 would add
  // a fourth.
  Touch(25, TouchPhase::Began, At("Plain"));
  EXPECT_EQ(plain.log.size(), 3u) << "touch numbers stop at 19";

  game.input().Clear();  // the touches are gone without having ended
  // The dispatcher notices the missing touch on the next frame and sends a release without a
  // click.
  Frames(1);
  EXPECT_EQ(plain2.log, (Log{"press 1", "release 1"}));
}

TEST_F(TouchDispatcherTest, ADragMovesTheSharedDragPointOnlyOverAHit) {
  Touch(2, TouchPhase::Began, At("Restart"));
  EXPECT_NEAR(CameraTouchControl::DragPos[2].x, 0, 1e-4f) << "the drag starts where the finger came down";
  // Half a unit right of the centre is still on Restart, so the ray hits and the point follows.
  Touch(2, TouchPhase::Moved, At("Restart", {0.5f, 0}));
  EXPECT_NEAR(CameraTouchControl::DragPos[2].x, 0.5f, 1e-4f);
  Touch(2, TouchPhase::Moved, Screen({-5, -3}));
  EXPECT_NEAR(CameraTouchControl::DragPos[2].x, 0.5f, 1e-4f) << "over nothing the point stays";
}

}  // namespace nr::test
