#pragma once
// A push button: a pointer pressed and released on it, Return while it is selected, or the
// operation "Click" (what the input script's `click PATH` sends) runs its onClick bindings, once,
// when the button is active, enabled and interactable.
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace nr {

class Button : public Selectable {
  NR_COMPONENT(Button, Selectable)

 public:
  static void Reflect(TypeBuilder<Button>& b) {
    b.Field("onClick", &Button::onClick)
        .Method("Click", &Button::Click)
        .Method("OnPointerClick", &Button::OnPointerClick);
  }

  UIEvent onClick;

  void Click();
  void OnPointerClick(Vec2 position);
  void OnSubmit() override { Click(); }
};

}  // namespace nr
