// Key and touch state: edges last one frame, letter keys ignore case, finger 0 is the mouse, and a
// touch that begins and ends within one frame is still seen beginning.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

namespace nr::test {

// Events queued on an Input take effect at the next BeginFrame, which turns them into held state,
// one-frame edges and touch phases; the tests therefore alternate queueing, BeginFrame and checks.
// The script tests need no Input: they parse text into a list of events, or expect a
// std::invalid_argument whose message starts with the file name and line number.
TEST(InputTest, KeyEdgesLastOneFrameAndLettersIgnoreCase) {
  Input in;
  in.QueueKey("T", true);
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyDown("t"));
  EXPECT_TRUE(in.GetKey("T"));
  // A frame with nothing queued clears the down edge but keeps the key held.
  in.BeginFrame();
  EXPECT_FALSE(in.GetKeyDown("T"));
  EXPECT_TRUE(in.GetKey("T"));
  // Pressed as "T" and released as "t": both spellings must reach the same key, or it would stay
  // held.
  in.QueueKey("t", false);
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyUp("T"));
  EXPECT_FALSE(in.GetKey("T"));
  EXPECT_FALSE(in.GetKey("Space"));
}

TEST(InputTest, TouchesMoveThroughTheirPhasesAndFingerZeroIsTheMouse) {
  Input in;
  in.QueueTouch(0, TouchPhase::Began, {10, 20});
  in.QueueTouch(3, TouchPhase::Began, {500, 300});
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 2);
  // GetTouch takes a place in the list of current touches, not a finger id; finger 3 is found at
  // index 1 below.
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_EQ(in.mousePosition(), Vec2(10, 20));
  EXPECT_EQ(in.lastDevice(), InputDevice::Touch);

  in.QueueTouch(0, TouchPhase::Moved, {15, 25});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  // Measured from the previous position: (15 − 10, 25 − 20).
  EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec2(5, 5));
  // Finger 3 had no event this frame, yet it stays listed and turns from Began to Stationary.
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_TRUE(in.GetMouseButton(0));

  in.QueueTouch(0, TouchPhase::Ended, {15, 25});
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 1) << "an ended touch is gone the frame after";

  // With finger 0 gone, finger 3 moves to index 0 and this new finger lands at index 1.
  in.QueueTouch(5, TouchPhase::Began, {1, 1});
  in.QueueTouch(5, TouchPhase::Moved, {2, 2});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began) << "a quick tap still shows its beginning";
}

TEST(InputScriptTest, ParsesEveryEventKindAndRejectsBadLinesWithTheirNumber) {
  // The literals join into eight lines; the first is just a comment, which leaves seven events.
  auto s = InputScript::Parse(
      "# comment\n0.5 key down Space\n0.7 key up Space  # trailing comment\n1 touch 0 began 640 360\n"
      "2 click Canvas/Pause\n2.5 call MainEventLog Pause\n2.6 call MainEventLog Say hello there\n3 ad closed\n",
      "s.txt");
  ASSERT_EQ(s.events().size(), 7u);
  EXPECT_EQ(s.events()[0].name, "Space");
  EXPECT_TRUE(s.events()[0].down);
  EXPECT_EQ(s.events()[2].position, Vec2(640, 360));
  // The first word after the object is the method, and the rest of the line is one argument with
  // its spaces kept.
  EXPECT_EQ(s.events()[5].arg, "hello there");
  EXPECT_EQ(s.events()[6].name, "closed");
  struct Bad {
    const char* text;
    const char* where;
  };
  const Bad bad[] = {{"x key down Space", "s.txt:1:"},       {"1 key sideways Space", "s.txt:1:"},
                     {"1 touch 0 began 1", "s.txt:1:"},      {"2 key down a\n1 key up a", "s.txt:2:"},
                     {"1 ad maybe", "s.txt:1:"},             {"1 jump", "s.txt:1:"},
                     {"nan key down a", "s.txt:1:"},
                     // Touch ids out of any int's range, negative or fractional are bad lines.
                     {"1 touch 1e300 began 1 1", "s.txt:1: a touch id"}, {"1 touch -1 began 1 1", "s.txt:1: a touch id"},
                     {"1 touch 2.5 began 1 1", "s.txt:1: a touch id"},  {"1 touch inf began 1 1", "s.txt:1: a touch id"}};
  for (const Bad& b : bad) {
    try {
      InputScript::Parse(b.text, "s.txt");
      ADD_FAILURE() << "accepted: " << b.text;
    } catch (const std::invalid_argument& e) {
      // rfind with position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(std::string(e.what()).rfind(b.where, 0), 0u) << e.what();
    }
  }
}

}  // namespace nr::test
