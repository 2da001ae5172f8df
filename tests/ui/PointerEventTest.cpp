// Touches on buttons and other pointer targets: what gets clicked, what blocks what, and the drag
// sequence with its positions.
#include "UITestKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"

namespace nr::test {
namespace {

// Records drag events with their positions.
class DragProbe : public UIBehaviour {
  NR_COMPONENT(DragProbe, UIBehaviour)
 public:
  static void Reflect(TypeBuilder<DragProbe>& b) {
    // Nothing here calls Begin, Drag or End directly. They are registered under the event names,
    // and the log fills only when those names are invoked on the component.
    b.Method("OnBeginDrag", &DragProbe::Begin).Method("OnDrag", &DragProbe::Drag).Method("OnEndDrag", &DragProbe::End);
  }
  std::vector<std::string> log;
  // Positions are logged as text, so a whole drag can be compared as one list, order and
  // coordinates together.
  void Begin(Vec2 p) { log.push_back("begin " + Recorder::Num(p.x) + "," + Recorder::Num(p.y)); }
  void Drag(Vec2 p) { log.push_back("drag " + Recorder::Num(p.x) + "," + Recorder::Num(p.y)); }
  void End(Vec2 p) { log.push_back("end " + Recorder::Num(p.x) + "," + Recorder::Num(p.y)); }
};

class PointerEventTest : public UITest {
 protected:
  // A 200 x 100 button centred at (640, 360), bound to the recorder's "Clicked".
  Button* MakeButton(const std::string& name = "Play", Vec2 centre = {640, 360}, GameObject* parent = nullptr) {
    Image* image = MakeImage(name, centre, {200, 100}, {1, 1, 1, 1}, parent);
    auto* b = image->gameObject().AddComponent<Button>();
    b->onClick.AddBinding(&recorder().gameObject(), "Clicked");
    return b;
  }
  // Counts over the whole log, which is not cleared within a test, so expected counts add up from
  // tap to tap.
  size_t Clicks() { return std::count(recorder().log.begin(), recorder().log.end(), "Clicked"); }
};

TEST_F(PointerEventTest, ATapOnAButtonRunsItsBindingOnce) {
  MakeButton();
  Touch(TouchPhase::Began, {640, 360});
  Frames(5);  // held
  EXPECT_EQ(Clicks(), 0u);
  // Released 10 units right and up from the press but still inside the button, which spans (540,
  // 310) to (740, 410): the two points need not match.
  Touch(TouchPhase::Ended, {650, 370});
  Frames(3);
  EXPECT_EQ(Clicks(), 1u);
}

TEST_F(PointerEventTest, ATouchThatBeginsAndEndsInOneFrameStillClicks) {
  MakeButton();
  // Both phases are queued straight into the input before any frame runs, so one frame finds the
  // press and the release together.
  input.QueueTouch(0, TouchPhase::Began, {640, 360});
  input.QueueTouch(0, TouchPhase::Ended, {640, 360});
  Frames(2);
  EXPECT_EQ(Clicks(), 1u);
}

TEST_F(PointerEventTest, NoClickWhenDisabledInactiveReleasedElsewhereOrMissed) {
  struct Case {
    const char* what;
    bool interactable, active;
    Vec2 press, release;
  };
  // The button's right edge is at x = 740, so the last case misses it by one unit. The two cases
  // with (900, 360) show that press and release must both be on the button.
  const Case cases[] = {
      {"not interactable", false, true, {640, 360}, {640, 360}},
      {"inactive", true, false, {640, 360}, {640, 360}},
      {"released off the button", true, true, {640, 360}, {900, 360}},
      {"pressed off the button", true, true, {900, 360}, {640, 360}},
      {"just outside the edge", true, true, {741, 360}, {741, 360}},
  };
  for (const Case& c : cases) {
    Button* b = MakeButton(c.what);
    b->interactable = c.interactable;
    b->gameObject().SetActive(c.active);
    Touch(TouchPhase::Began, c.press);
    Touch(TouchPhase::Ended, c.release);
    EXPECT_EQ(Clicks(), 0u) << c.what;
    // The buttons all take the same place, and some of them are usable, so one left behind could
    // catch the next case's touch and click.
    scene().Destroy(&b->gameObject());
    Frame();
  }
}

TEST_F(PointerEventTest, TheClickOperationActsLikeATapOnlyOnUsableButtons) {
  Button* b = MakeButton();
  // RequireReceiver makes this call insist that something handles "Click", so the count of 1 rests
  // on a delivered message.
  b->gameObject().SendMessage("Click", {}, SendMessageOptions::RequireReceiver);
  EXPECT_EQ(Clicks(), 1u);
  b->interactable = false;
  b->gameObject().SendMessage("Click");
  EXPECT_EQ(Clicks(), 1u);
  b->interactable = true;
  b->gameObject().SetActive(false);
  // An inactive object does not receive the message at all, hence the false; a button that is only
  // not interactable is reached but does not click.
  EXPECT_FALSE(b->gameObject().SendMessage("Click"));
  EXPECT_EQ(Clicks(), 1u);
}

TEST_F(PointerEventTest, ATapOnTheButtonsLabelReachesTheButton) {
  Button* b = MakeButton();
  // Anchors from (0, 0) to (1, 1) with no extra size stretch the label over the whole button, so
  // the tap below hits both.
  GameObject* label = MakeRect("Label", {0, 0}, {0, 0}, &b->gameObject(), {0, 0}, {1, 1});
  label->AddComponent<Text>()->text = "Play";
  Tap({700, 380});
  EXPECT_EQ(Clicks(), 1u);
  // The raycast returns the label, not the button: the click gets there by passing from the object
  // hit up to its parent.
  EXPECT_EQ(ui().RaycastObject({700, 380}), label);
}

TEST_F(PointerEventTest, TheTopMostGraphicCatchesTheTouch) {
  MakeButton();
  // A later sibling covering the button's left half.
  Image* cover = MakeImage("Cover", {590, 360}, {100, 100}, {0, 0, 0, 0.5f});
  Tap({590, 360});
  EXPECT_EQ(Clicks(), 0u) << "a later sibling lies above";
  // The cover spans x from 540 to 640, so 690 is over the button alone.
  Tap({690, 360});
  EXPECT_EQ(Clicks(), 1u) << "the uncovered half";

  cover->raycastTarget = false;
  Tap({590, 360});
  EXPECT_EQ(Clicks(), 2u) << "a graphic that is no raycast target lets touches through";

  cover->raycastTarget = true;
  // A canvas with a lower sorting order lies below, even if it was made later.
  GameObject* back = scene().CreateObject("Back");
  back->AddComponent<Canvas>()->sortingOrder = -1;
  // Passing false keeps the cover's local placement, not its world position, so it is laid out in
  // the new canvas with the same values.
  cover->transform().SetParent(&back->transform(), false);
  Tap({590, 360});
  EXPECT_EQ(Clicks(), 3u);
  // Raising the order puts the cover on top again. That the count stays at 3 also shows that the
  // cover still lies over this point, so the click before came from the sorting order and not from
  // a cover that had moved away.
  back->GetComponent<Canvas>()->sortingOrder = 1;
  Tap({590, 360});
  EXPECT_EQ(Clicks(), 3u);
}

TEST_F(PointerEventTest, TwoFingersPressTwoButtonsIndependently) {
  auto* left = MakeImage("Left", {200, 100}, {100, 100});
  auto* jump = MakeImage("Jump", {1100, 100}, {100, 100});
  for (Image* img : {left, jump}) {
    auto* t = img->gameObject().AddComponent<EventTrigger>();
    t->onPointerDown.AddBinding(&recorder().gameObject(), "Named", std::string(img->gameObject().name() + " down"));
    t->onPointerUp.AddBinding(&recorder().gameObject(), "Named", std::string(img->gameObject().name() + " up"));
  }
  // The last argument tells the fingers apart. They lift in the opposite order to their presses,
  // so each "up" reaches the right button only if the press is remembered per finger.
  Touch(TouchPhase::Began, {200, 100}, 0);
  Touch(TouchPhase::Began, {1100, 100}, 1);
  Touch(TouchPhase::Ended, {1100, 100}, 1);
  Touch(TouchPhase::Ended, {200, 100}, 0);
  EXPECT_EQ(recorder().log, (std::vector<std::string>{"Named Left down", "Named Jump down", "Named Jump up",
                                                       "Named Left up"}));
}

TEST_F(PointerEventTest, EventTriggerPassesThePointerPositionWhenItsBindingHasNoArgument) {
  auto* t = MakeImage("Pad", {640, 360}, {300, 300})->gameObject().AddComponent<EventTrigger>();
  // Bound without an argument, unlike the "Named" bindings that carry a fixed string, so the
  // handler is given the event's position.
  t->onPointerDown.AddBinding(&recorder().gameObject(), "Down");
  t->onPointerUp.AddBinding(&recorder().gameObject(), "Up");
  Touch(TouchPhase::Began, {600, 300});
  Touch(TouchPhase::Ended, {610, 305});
  EXPECT_EQ(recorder().log, (std::vector<std::string>{"Down 600,300", "Up 610,305"}));
}

TEST_F(PointerEventTest, DragBeginsPastTheThresholdAndReportsEveryMove) {
  auto* probe = MakeImage("Handle", {100, 100}, {80, 80})->gameObject().AddComponent<DragProbe>();
  Touch(TouchPhase::Began, {100, 100});
  Touch(TouchPhase::Moved, {104, 103});  // 5 px: not yet a drag
  EXPECT_TRUE(probe->log.empty());
  // 20 px from the press, which starts the drag. This one move gives both a begin and a first
  // drag, and both carry the current position (120, 100), not the point of the press.
  Touch(TouchPhase::Moved, {120, 100});
  Frame();  // standing still reports nothing
  Touch(TouchPhase::Moved, {300, 250});  // far outside the handle: the drag goes on
  Touch(TouchPhase::Ended, {300, 250});
  EXPECT_EQ(probe->log, (std::vector<std::string>{"begin 120,100", "drag 120,100", "drag 300,250", "end 300,250"}));
}

TEST_F(PointerEventTest, ADragOffAButtonCancelsItsClick) {
  Button* b = MakeButton();
  // The drag handler sits on the button's own object, so press, drag and click share one target
  // and the click survives the drag.
  b->gameObject().AddComponent<DragProbe>();
  Touch(TouchPhase::Began, {640, 360});
  Touch(TouchPhase::Moved, {660, 360});
  Touch(TouchPhase::Ended, {660, 360});
  EXPECT_EQ(Clicks(), 1u) << "pressed and dragged on the same object, released over it";

  // Pressed on the button, dragged by a handler on its parent: the button lets go.
  GameObject* area = MakeRect("Area", {0, 0}, {0, 0}, nullptr, {0, 0}, {1, 1});
  // Inner has no drag handler of its own, so the drag goes to this parent. The release at (660,
  // 360) is still over Inner, which leaves the change of target as the reason for the missing
  // click.
  area->AddComponent<DragProbe>();
  Button* inner = MakeButton("Inner", {640, 360}, area);
  // Replaces the "Clicked" binding from MakeButton, so a click on Inner can be told from one on
  // the first button, which is still in the scene.
  inner->onClick.bindings.clear();
  inner->onClick.AddBinding(&recorder().gameObject(), "Named", std::string("inner"));
  Touch(TouchPhase::Began, {640, 360});
  Touch(TouchPhase::Moved, {660, 360});
  Touch(TouchPhase::Ended, {660, 360});
  EXPECT_EQ(std::count(recorder().log.begin(), recorder().log.end(), "Named inner"), 0);
}

TEST_F(PointerEventTest, ScreenPointsConvertToRectangleSpaceAndBack) {
  GameObject* area = MakeRect("Area", {100, -50}, {500, 300});
  // An uneven scale together with a rotation makes the round trip depend on the full inverse
  // transform; an offset alone would not bring the points back.
  area->transform().SetLocalScale({2, 0.5f, 1});
  area->transform().SetLocalRotation(30);
  auto* rt = area->GetComponent<RectTransform>();
  // Points off the rectangle convert too. The scaled rectangle reaches 75 units either side of its
  // long axis, and (10, 700) is about 703 from it.
  for (Vec2 screen : {Vec2{640, 360}, Vec2{10, 700}, Vec2{1279, 0}}) {
    Vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screen, nullptr, local));
    const Vec2 back = area->transform().TransformPoint(local);
    EXPECT_NEAR(back.x, screen.x, 1e-2);
    EXPECT_NEAR(back.y, screen.y, 1e-2);
  }
  // The rectangle's centre (its pivot) is the local origin.
  Vec2 local;
  // The area's offset (100, -50) from the screen's middle (640, 360) puts its pivot at (740, 310).
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {740, 310}, nullptr, local));
  EXPECT_NEAR(local.x, 0, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {740, 310}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {0, 0}));

  // A zero scale flattens the rectangle to a line, so no single local point matches a screen
  // point. The conversion answers false, even for the pivot that worked above.
  area->transform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {740, 310}, nullptr, local));
}

}  // namespace
}  // namespace nr::test
