/*
 * Edits a single line of UTF-8 text at its end and mirrors it into a text component. Typing and
 * Backspace both go through SetText, which applies the limits and notifies only on a real change.
 * Focus adds a caret to the displayed text but never to text_.
 */
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/Utf8.h"

namespace nr {

std::string InputField::Limited(std::string s) const {
  s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '\n' || c == '\r'; }), s.end());
  // The limit counts characters, not bytes, and zero or less means no limit.
  if (characterLimit > 0 && utf8::Length(s) > static_cast<size_t>(characterLimit))
    s.resize(utf8::Prefix(s, static_cast<size_t>(characterLimit)).size());
  return s;
}

void InputField::SetText(std::string text) {
  text = Limited(std::move(text));
  if (text == text_) return;
  text_ = std::move(text);
  // The display is updated first, so listeners already see the new text on screen.
  OnLayout();
  onValueChanged.Invoke(*this, "onValueChanged", text_);
}

void InputField::InsertText(std::string_view typed) {
  std::string printable;
  // Drops control bytes but keeps those from 0x80 up, which make up multi-byte UTF-8 characters.
  for (char c : typed)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) printable.push_back(c);
  if (!printable.empty()) SetText(text_ + printable);
}

void InputField::Backspace() {
  if (text_.empty()) return;
  std::string shorter = text_;
  utf8::PopBack(shorter);
  SetText(std::move(shorter));
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
  if (UISystem* ui = UISystem::Of(scene())) ui->SetSelected(this);
  OnLayout();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event runs, so a listener that deactivates the field again returns early
  // and onEndEdit is not repeated.
  focused_ = false;
  OnLayout();
  onEndEdit.Invoke(*this, "onEndEdit", text_);
}

void InputField::Click() {
  if (IsInteractable() && !focused_) ActivateInputField();
}

void InputField::OnPointerClick(Vec2) { Click(); }

void InputField::OnSubmit() {
  if (focused_) DeactivateInputField();
  else ActivateInputField();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Awake() {
  Selectable::Awake();
  // Limits the initial text without running onValueChanged.
  text_ = Limited(text_);
  OnLayout();
}

void InputField::OnLayout() {
  if (Text* t = textComponent.get()) {
    // Compares in place and writes only on a difference. Focused with "ab", the component must
    // hold exactly "ab" plus the caret.
    const bool showsIt = focused_ ? (t->text.size() == text_.size() + 1 && t->text.back() == kCaret &&
                                     t->text.compare(0, text_.size(), text_) == 0)
                                  : t->text == text_;
    if (!showsIt) t->text = focused_ ? text_ + kCaret : text_;
  }
  if (Graphic* p = placeholder.get()) {
    const bool show = text_.empty() && !focused_;
    if (p->enabled() != show) p->SetEnabled(show);
  }
}

}  // namespace nr
