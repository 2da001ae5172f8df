#pragma once
// An on/off switch: a click (pointer, Return or the "Click" operation) flips `isOn`, shows or hides
// its check graphic and runs onValueChanged with the new state (a bool).
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace nr {

class Toggle : public Selectable {
  NR_COMPONENT(Toggle, Selectable)

 public:
  static void Reflect(TypeBuilder<Toggle>& b) {
    b.Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("Click", &Toggle::Click)
        .Method("OnPointerClick", &Toggle::OnPointerClick);
  }

  Ref<Graphic> graphic;  // the check mark, shown while on
  UIEvent onValueChanged;

  bool isOn() const { return isOn_; }
  // Notifies onValueChanged when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Click();
  void OnPointerClick(Vec2 position);
  void OnSubmit() override { Click(); }
  void OnLayout() override;

 private:
  bool isOn_ = true;
};

}  // namespace nr
