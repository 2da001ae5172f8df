#pragma once
// A one-line text entry. A click (pointer, Return or "Click") starts editing; typed text then
// arrives through the UI system (UITextInput, "Backspace"), limited to characterLimit characters
// (0: no limit) and without line breaks. Return, or selecting anything else, ends the edit and runs
// onEndEdit with the text; every change of text runs onValueChanged. `textComponent` shows the text
// (with a caret while editing) and `placeholder` shows while the text is empty and not edited.
#include <string>
#include <string_view>

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace nr {

class InputField : public Selectable {
  NR_COMPONENT(InputField, Selectable)

 public:
  static void Reflect(TypeBuilder<InputField>& b) {
    b.Field("text", &InputField::text_)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Method("Click", &InputField::Click)
        .Method("OnPointerClick", &InputField::OnPointerClick);
  }

  static constexpr char kCaret = '|';

  int characterLimit = 0;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  UIEvent onValueChanged;
  UIEvent onEndEdit;

  const std::string& text() const { return text_; }
  // Applies the character limit and drops line breaks; notifies onValueChanged on a change.
  void SetText(std::string text);
  bool isFocused() const { return focused_; }

  void ActivateInputField();
  // Ends an edit in progress: onEndEdit with the text.
  void DeactivateInputField();
  // Editing input, used by the UI system while the field is focused.
  void InsertText(std::string_view typed);
  void Backspace();

  void Click();
  void OnPointerClick(Vec2 position);
  void OnSubmit() override;
  void OnDeselect() override { DeactivateInputField(); }
  void OnDisable() override;
  void Awake() override;
  void OnLayout() override;

 private:
  std::string Limited(std::string s) const;

  std::string text_;
  bool focused_ = false;
};

}  // namespace nr
