/*
 * Keeps each widget in the process-wide live list, records pointer events as two flags and turns
 * the widget's state into a tint. The pointer handlers do not touch the graphic themselves, so a
 * new state shows once UpdateTransition runs.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace nr {

Selectable::Selectable() : entry_(LiveRegistry<Selectable>::Add(this)) {}

Selectable::~Selectable() {
  LiveRegistry<Selectable>::Remove(entry_, [](Selectable* s) -> size_t& { return s->entry_.index; });
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  // Cleared so that a widget disabled in mid-press does not come back pressed.
  pointerDown_ = pointerInside_ = false;
  if (Graphic* g = targetGraphic.get(); g && transition == SelectableTransition::ColorTint) g->SetTint(normalColor);
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnPointerDown(Vec2) { pointerDown_ = true; }
void Selectable::OnPointerUp(Vec2) { pointerDown_ = false; }
void Selectable::OnPointerEnter(Vec2) { pointerInside_ = true; }
void Selectable::OnPointerExit(Vec2) { pointerInside_ = false; }

void Selectable::UpdateTransition(bool selected) {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  if (transition != SelectableTransition::ColorTint) {
    // White multiplies to no change, which also removes a tint left from an earlier ColorTint
    // setting.
    g->SetTint({1, 1, 1, 1});
    return;
  }
  // The first match wins, so a selected widget under the pointer shows selectedColor, not
  // highlightedColor. A press that slides off the widget stops counting as pressed until the
  // pointer returns.
  Color c = normalColor;
  if (!IsInteractable()) c = disabledColor;
  else if (isPressed()) c = pressedColor;
  else if (selected) c = selectedColor;
  else if (pointerInside_) c = highlightedColor;
  g->SetTint({c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier, c.a * colorMultiplier});
}

}  // namespace nr
