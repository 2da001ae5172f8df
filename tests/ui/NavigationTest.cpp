// Keyboard and gamepad navigation: direction keys move the selection between widgets, Return
// submits, and in a running level (a "Player" in the scene, time running) the keys belong to the
// game.
#include "UITestKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"

namespace nr::test {
namespace {

// Lays out four buttons whose clicks log their own names, then sends keys and reads back two
// things: which widget is selected and what was logged. Selection alone logs nothing, so the log
// shows what Return really submitted. Tests add a slider, a dropdown or a tagged player to the
// same scene to change who receives the keys.
class NavigationTest : public UITest {
 protected:
  NavigationTest() {
    // A column of three buttons and one to the right of the middle one.
    top = MakeButton("Top", {640, 500});
    middle = MakeButton("Middle", {640, 360});
    bottom = MakeButton("Bottom", {640, 220});
    // 20 units higher than the middle button, so Right and Left have to work between widgets that
    // are not exactly level.
    side = MakeButton("Side", {1000, 380});
    Frame();
  }
  Button* MakeButton(const std::string& name, Vec2 centre) {
    auto* b = MakeImage(name, centre, {200, 80})->gameObject().AddComponent<Button>();
    b->onClick.AddBinding(&recorder().gameObject(), "Named", name);
    return b;
  }
  std::string Selected() {
    Selectable* s = ui().selected();
    return s ? s->gameObject().name() : "(none)";
  }

  Button *top, *middle, *bottom, *side;
};

TEST_F(NavigationTest, DirectionKeysWalkTheWidgetsAndReturnClicks) {
  struct Step {
    const char* key;
    const char* selected;
  };
  // With nothing selected, the first Down picks Top. Where no widget lies further on, as with
  // Right from Side or Down from Bottom, the selection stays and does not wrap round.
  const Step steps[] = {{"Down", "Top"},     {"Down", "Middle"}, {"Right", "Side"}, {"Right", "Side"},
                        {"Left", "Middle"},  {"Down", "Bottom"}, {"Down", "Bottom"}, {"Up", "Middle"}};
  for (const Step& s : steps) {
    Key(s.key);
    EXPECT_EQ(Selected(), s.selected) << "after " << s.key;
  }
  Key("Return");
  EXPECT_EQ(recorder().log, (std::vector<std::string>{"Named Middle"}));
}

TEST_F(NavigationTest, UnusableWidgetsAreSkipped) {
  middle->interactable = false;
  Key("Down");
  // The first Down selects Top; this one passes over Middle and lands on Bottom.
  Key("Down");
  EXPECT_EQ(Selected(), "Bottom");
  bottom->gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(Selected(), "(none)") << "a hidden selection is dropped";
}

TEST_F(NavigationTest, InALevelTheKeysActOnlyWhilePaused) {
  scene().CreateObject("Hero")->SetTag("Player");
  Key("Down");
  Key("Return");
  EXPECT_EQ(Selected(), "(none)");
  EXPECT_TRUE(recorder().log.empty()) << "Return throws a shuriken instead";

  // A time scale of zero counts as paused and gives the keys back to the widgets. The earlier Down
  // selected nothing, so the next one starts at Top.
  rt.SetTimeScale(0);
  Key("Down");
  Key("Return");
  EXPECT_EQ(recorder().log, (std::vector<std::string>{"Named Top"}));
}

TEST_F(NavigationTest, ASelectedSliderTakesTheKeysAlongItsAxis) {
  auto* s = MakeImage("Volume", {640, 100}, {300, 30})->gameObject().AddComponent<Slider>();
  s->SetValueWithoutNotify(0.5f);
  ui().SetSelected(s);
  Key("Left");
  Key("Left");
  // Each Left takes a tenth off the value: 0.5, 0.4, 0.3. The selection stays on the slider
  // meanwhile.
  EXPECT_NEAR(s->value(), 0.3f, 1e-5);
  EXPECT_EQ(Selected(), "Volume");
  Key("Up");
  EXPECT_EQ(Selected(), "Bottom") << "across its axis the selection moves on";
}

TEST_F(NavigationTest, AnOpenDropdownKeepsTheSelectionInItsList) {
  auto* d = MakeImage("Lang", {300, 600}, {200, 50})->gameObject().AddComponent<Dropdown>();
  d->options = {"English", "Русский", "Deutsche"};
  d->onValueChanged.AddBinding(&recorder().gameObject(), "Index");
  ui().SetSelected(d);
  Key("Return");
  ASSERT_TRUE(d->isExpanded());
  EXPECT_EQ(Selected(), "Item 0");
  Key("Down");
  Key("Down");
  // The third Down has no item left to go to: Item 0, Item 1, Item 2, Item 2.
  Key("Down");
  EXPECT_EQ(Selected(), "Item 2") << "the buttons outside the list are out of reach";
  Key("Return");
  EXPECT_FALSE(d->isExpanded());
  EXPECT_EQ(d->value(), 2);
  // Choosing an item closes the list and returns the selection to the dropdown, so the keys carry
  // on from there.
  EXPECT_EQ(Selected(), "Lang");
  EXPECT_EQ(recorder().log, (std::vector<std::string>{"Index 2"}));
}

}  // namespace
}  // namespace nr::test
