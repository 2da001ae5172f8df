// Sliders, drop-downs, input fields and toggles: their values, limits and notifications, by code,
// by touch and by keyboard.
#include "UITestKit.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UITextInput.h"

namespace nr::test {
namespace {

// The Make helpers build each widget from plain rectangles, connect its parts and bind its change
// event to the fixture's recorder, so a test can compare the values and the notifications
// together. Tests then drive the widget by its setters, by touches at canvas positions worked out
// from its box, or by typed text and keys. Parts such as captions, fills and check marks are
// checked separately from the value, and where a setter has changed the value a frame is run
// before they are read. The exact log matters in most tests: an extra notification fails them just
// as a missing one does.
class WidgetTest : public UITest {
 protected:
  // A 400 x 40 slider centred on the screen (x 440 to 840) with a fill inside a fill area.
  Slider* MakeSlider() {
    Image* bg = MakeImage("Volume", {640, 360}, {400, 40});
    auto* s = bg->gameObject().AddComponent<Slider>();
    // Both the area and the fill are stretched over their parents, so a full slider's fill has the
    // same 400 pixel width as the background.
    GameObject* area = MakeRect("Fill Area", {0, 0}, {0, 0}, &bg->gameObject(), {0, 0}, {1, 1});
    GameObject* fill = MakeRect("Fill", {0, 0}, {0, 0}, area, {0, 0}, {1, 1});
    fill->AddComponent<Image>()->color = {0, 1, 0, 1};
    s->fillRect = fill->GetComponent<RectTransform>();
    s->onValueChanged.AddBinding(&recorder().gameObject(), "Value");
    return s;
  }
  Dropdown* MakeDropdown() {
    Image* box = MakeImage("Lang", {640, 500}, {240, 50});
    auto* d = box->gameObject().AddComponent<Dropdown>();
    GameObject* label = MakeRect("Label", {0, 0}, {0, 0}, &box->gameObject(), {0, 0}, {1, 1});
    d->captionText = label->AddComponent<Text>();
    d->options = {"English", "Русский", "Deutsche"};
    d->itemHeight = 40;
    d->onValueChanged.AddBinding(&recorder().gameObject(), "Index");
    // The caption is filled in during a frame, so this one lets tests read it as soon as the
    // helper returns.
    Frame();
    return d;
  }
  InputField* MakeInputField(int limit) {
    Image* box = MakeImage("Name", {640, 200}, {300, 50});
    auto* f = box->gameObject().AddComponent<InputField>();
    GameObject* label = MakeRect("Text", {0, 0}, {0, 0}, &box->gameObject(), {0, 0}, {1, 1});
    f->textComponent = label->AddComponent<Text>();
    // A limit of 0 means no limit.
    f->characterLimit = limit;
    f->onEndEdit.AddBinding(&recorder().gameObject(), "Named");
    return f;
  }
};

TEST_F(WidgetTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
  Slider* s = MakeSlider();
  s->minValue = 0;
  s->maxValue = 10;
  struct Step {
    float set;
    bool whole;
    float expect;
  };
  // Six sets give four notifications. The second 5 changes nothing, 12 and -3 stop at the ends of
  // the range, 2.6 rounds to 3, and 3.2 also rounds to 3, which is already the value, so it stays
  // silent.
  const Step steps[] = {
      {5, false, 5}, {5, false, 5}, {12, false, 10}, {-3, false, 0}, {2.6f, true, 3}, {3.2f, true, 3},
  };
  for (const Step& st : steps) {
    s->wholeNumbers = st.whole;
    s->SetValue(st.set);
    EXPECT_FLOAT_EQ(s->value(), st.expect) << "set " << st.set;
  }
  EXPECT_EQ(recorder().log, (std::vector<std::string>{"Value 5", "Value 10", "Value 0", "Value 3"}));

  // Narrowing the range clamps quietly.
  s->maxValue = 2;
  // The new limit takes effect in the next frame: the value goes from 3 to 2 while the log keeps
  // its four entries.
  Frame();
  EXPECT_FLOAT_EQ(s->value(), 2);
  EXPECT_EQ(recorder().log.size(), 4u);
}

TEST_F(WidgetTest, SliderFillFollowsTheValueAndATouchSetsIt) {
  Slider* s = MakeSlider();
  s->SetValue(0.25f);
  Frame();
  Vec2 c[4];
  s->fillRect->GetWorldCorners(c);
  // Corner 0 is on the left and corner 2 on the right. A quarter of 400 pixels is 100, so the fill
  // runs from 440 to 540.
  EXPECT_NEAR(c[0].x, 440, 1e-3);
  EXPECT_NEAR(c[2].x, 540, 1e-3);

  // The value is the touch's share of the width: (740 - 440) / 400 = 0.75.
  Touch(TouchPhase::Began, {740, 360});  // three quarters along
  EXPECT_NEAR(s->value(), 0.75f, 1e-4);
  // The finger has left the slider, whose right end is at 840, yet the drag still sets the value
  // and clamps it to the maximum.
  Touch(TouchPhase::Moved, {900, 360});  // dragged past the end
  EXPECT_FLOAT_EQ(s->value(), 1.0f);
  Touch(TouchPhase::Ended, {900, 360});

  // The share is now measured from the right end: the same touch gives (840 - 740) / 400 = 0.25,
  // and the fill hangs on that side.
  s->direction = SliderDirection::RightToLeft;
  Touch(TouchPhase::Began, {740, 360});
  Touch(TouchPhase::Ended, {740, 360});
  EXPECT_NEAR(s->value(), 0.25f, 1e-4);
  s->fillRect->GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, 740, 1e-3);
  EXPECT_NEAR(c[2].x, 840, 1e-3);
}

TEST_F(WidgetTest, DropdownValueClampsNotifiesAndShowsInTheCaption) {
  Dropdown* d = MakeDropdown();
  EXPECT_EQ(d->captionText->text, "English");
  d->SetValue(1);
  d->SetValue(1);
  // With three options the last index is 2, so 7 becomes 2 and -2 becomes 0. Both differ from the
  // value before them and are reported with the clamped index.
  d->SetValue(7);
  d->SetValue(-2);
  EXPECT_EQ(recorder().log, (std::vector<std::string>{"Index 1", "Index 2", "Index 0"}));
  d->SetValueWithoutNotify(2);
  Frame();
  EXPECT_EQ(d->captionText->text, "Deutsche");
  EXPECT_EQ(recorder().log.size(), 3u);
}

TEST_F(WidgetTest, DropdownListOpensOnATapAndAnItemChoosesTheValue) {
  Dropdown* d = MakeDropdown();
  Tap({640, 500});
  ASSERT_TRUE(d->isExpanded());
  // Items hang below the box (its bottom edge is at y 475), 40 pixels each.
  Tap({640, 475 - 40 - 20});  // the second item
  EXPECT_FALSE(d->isExpanded());
  EXPECT_EQ(d->value(), 1);
  EXPECT_EQ(d->captionText->text, "Русский");

  // A tap beside the list closes it without a change.
  Tap({640, 500});
  ASSERT_TRUE(d->isExpanded());
  Tap({100, 100});
  EXPECT_FALSE(d->isExpanded());
  EXPECT_EQ(d->value(), 1);
  // One entry for both openings: neither opening the list nor closing it by a tap elsewhere
  // notifies.
  EXPECT_EQ(recorder().log, (std::vector<std::string>{"Index 1"}));
}

TEST_F(WidgetTest, InputFieldKeepsToItsCharacterLimitInCharactersNotBytes) {
  InputField* f = MakeInputField(5);
  struct Case {
    std::string in, out;
  };
  // "Привет" has 6 letters in 12 bytes and must keep 5 letters, so a byte limit would cut it far
  // too early. The line break in "a\nb" is dropped, as the field holds one line.
  const Case cases[] = {
      {"NINJA", "NINJA"}, {"NINJA1", "NINJA"}, {"Привет", "Приве"}, {"Grüße!", "Grüße"}, {"a\nb", "ab"}, {"", ""},
  };
  for (const Case& c : cases) {
    f->SetText(c.in);
    EXPECT_EQ(f->text(), c.out) << c.in;
  }
  f->characterLimit = 0;
  f->SetText(std::string(300, 'x'));
  EXPECT_EQ(f->text().size(), 300u);
}

TEST_F(WidgetTest, TypingIntoAFocusedInputFieldEndsWithReturn) {
  InputField* f = MakeInputField(8);
  UITextInput* typing = rt.GetService<UITextInput>();
  ASSERT_NE(typing, nullptr);
  // This text must be thrown away, not kept for later: the final text below would contain it if it
  // were still waiting when the field gets the focus.
  typing->Queue("ignored");  // nothing is being edited
  Frame();
  EXPECT_EQ(f->text(), "");

  Tap({640, 200});
  ASSERT_TRUE(f->isFocused());
  EXPECT_TRUE(typing->wanted());
  typing->Queue("Ниндзя");
  Frame();
  Key("Backspace");
  // Backspace took the whole two-byte letter, leaving 5 characters. The limit of 8 then has room
  // for 3 more, so just "!12" of this text is taken.
  typing->Queue("!12345");
  Frame();
  EXPECT_EQ(f->text(), "Ниндз!12");
  // The bar is the caret, added to the shown text while the field has the focus; it is not part of
  // text() and is gone after Return.
  EXPECT_EQ(f->textComponent->text, "Ниндз!12|");
  Key("Return");
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(f->textComponent->text, "Ниндз!12");
  EXPECT_EQ(recorder().log, (std::vector<std::string>{"Named Ниндз!12"}));
}

TEST_F(WidgetTest, TappingElsewhereEndsTheEdit) {
  InputField* f = MakeInputField(0);
  Tap({640, 200});
  f->SetText("Oruku");
  Tap({50, 50});
  EXPECT_FALSE(f->isFocused());
  // Setting the text during the edit logs nothing; the single entry comes from the tap outside,
  // with the text as it was then.
  EXPECT_EQ(recorder().log, (std::vector<std::string>{"Named Oruku"}));
}

TEST_F(WidgetTest, ToggleFlipsAndShowsItsCheckMark) {
  Image* box = MakeImage("Music", {640, 360}, {50, 50});
  auto* t = box->gameObject().AddComponent<Toggle>();
  auto* check = MakeRect("Check", {0, 0}, {30, 30}, &box->gameObject())->AddComponent<Image>();
  t->graphic = check;
  t->onValueChanged.AddBinding(&recorder().gameObject(), "Flag");
  // The toggle starts switched on, so the first tap turns it off.
  Tap({640, 360});
  Frame();
  EXPECT_FALSE(t->isOn());
  EXPECT_FALSE(check->enabled());
  // The message flips the toggle just as a tap does, and it notifies in the same way.
  t->gameObject().SendMessage("Click");
  Frame();
  EXPECT_TRUE(t->isOn());
  EXPECT_TRUE(check->enabled());
  EXPECT_EQ(recorder().log, (std::vector<std::string>{"Flag false", "Flag true"}));
}

}  // namespace
}  // namespace nr::test
