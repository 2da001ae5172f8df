/*
 * Runs the onClick bindings when clicked, unless IsInteractable says no.
 */
#include "platform/ui/Button.h"

namespace nr {

void Button::Click() {
  if (!IsInteractable()) return;
  onClick.Invoke(*this, "onClick");
}

void Button::OnPointerClick(Vec2) { Click(); }

}  // namespace nr
