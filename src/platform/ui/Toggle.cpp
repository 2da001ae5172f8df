/*
 * Keeps the check graphic enabled exactly while isOn_ is set: both setters store the flag and
 * refresh through OnLayout. SetIsOn notifies last, and only on a change, so receivers see the new
 * state.
 */
#include "platform/ui/Toggle.h"

namespace nr {

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  OnLayout();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(*this, "onValueChanged", isOn_);
}

void Toggle::Click() {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(Vec2) { Click(); }

void Toggle::OnLayout() {
  if (Graphic* g = graphic.get(); g && g->enabled() != isOn_) g->SetEnabled(isOn_);
}

}  // namespace nr
