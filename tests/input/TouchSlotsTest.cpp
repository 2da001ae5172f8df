// Touch numbers for the fingers of a touch screen, and touches held to the canvas.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/TouchSlots.h"

namespace nr::test {

// TouchSlots maps arbitrary finger ids to small touch numbers, handing out the lowest free one and
// keeping it until End, while Input clamps touch positions and ends touches on cancel.
TEST(TouchSlotsTest, FingersKeepTheirNumbersWhileOthersComeAndGo) {
  TouchSlots slots;
  EXPECT_EQ(slots.Begin(1001, false), 0);
  EXPECT_EQ(slots.Begin(1002, false), 1);
  EXPECT_EQ(slots.End(1001), 0);
  EXPECT_EQ(slots.Find(1002), 1) << "the second finger is still touch 1";
  EXPECT_EQ(slots.Begin(1003, true), 2) << "touch 0 is the mouse's while its button is held";
  EXPECT_EQ(slots.Begin(1004, false), 0);
  EXPECT_EQ(slots.End(999), TouchSlots::kNone);
  // Numbers 0, 1 and 2 are taken by 1004, 1002 and 1003, so kMaxTouches − 3 more fingers fill the
  // table exactly.
  for (int64_t f = 0; f < Input::kMaxTouches - 3; ++f) EXPECT_NE(slots.Begin(f, false), TouchSlots::kNone);
  EXPECT_EQ(slots.Begin(5000, false), TouchSlots::kNone) << "a twenty-first finger gets no number";
}

TEST(TouchSlotsTest, TouchesAreHeldToTheCanvasAndCancellingLetsThemAllGo) {
  Input in;
  in.QueueTouch(0, TouchPhase::Began, {-30, 900});
  in.QueueTouch(4, TouchPhase::Began, {1500, -8});
  in.BeginFrame();
  // The canvas is 1280 by 720, and each coordinate is clamped separately.
  EXPECT_EQ(in.GetTouch(0).position, Vec2(0, 720));
  EXPECT_EQ(in.GetTouch(1).position, Vec2(1280, 0));
  in.CancelTouches();
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Canceled);
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  // Like an ended touch, a cancelled one stays visible for one frame and is then dropped.
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

}  // namespace nr::test
