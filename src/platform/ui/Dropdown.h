#pragma once
// A choice among `options` (texts). The caption shows the chosen option. A click (pointer, Return
// or "Click") opens a list of the options below the drop-down (above it when there is no room),
// drawn on top of its canvas; choosing an item sets `value` and closes the list, as does a click
// anywhere else. Every change of value runs onValueChanged with the new index (an int). Values
// outside the options are clamped without notifying.
#include <string>
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace nr {

class Dropdown : public Selectable {
  NR_COMPONENT(Dropdown, Selectable)

 public:
  static void Reflect(TypeBuilder<Dropdown>& b) {
    b.Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value_)
        .Field("captionText", &Dropdown::captionText)
        .Field("itemHeight", &Dropdown::itemHeight)
        .Field("listColor", &Dropdown::listColor)
        .Field("itemColor", &Dropdown::itemColor)
        .Field("itemTextColor", &Dropdown::itemTextColor)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide)
        .Method("Click", &Dropdown::Click)
        .Method("OnPointerClick", &Dropdown::OnPointerClick);
  }

  std::vector<std::string> options;
  Ref<Text> captionText;
  float itemHeight = 40;
  Color listColor{0.12f, 0.12f, 0.14f, 0.95f};
  Color itemColor{0.22f, 0.22f, 0.26f, 1};
  Color itemTextColor{1, 1, 1, 1};
  UIEvent onValueChanged;

  int value() const { return value_; }
  // Clamped to the options; notifies onValueChanged when the value changes.
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  bool isExpanded() const { return static_cast<bool>(list_); }

  // Opens and closes the option list.
  void Show();
  void Hide();
  // An item of the open list was chosen.
  void Choose(int index);

  void Click();
  void OnPointerClick(Vec2 position);
  void OnSubmit() override { Click(); }
  void OnDisable() override;
  void OnDestroy() override;
  void Awake() override;
  void OnLayout() override;

 private:
  int Clamped(int v) const;
  void RefreshCaption();

  int value_ = 0;
  int shownValue_ = -1;
  std::vector<std::string> shownOptions_;
  Ref<GameObject> blocker_;
  Ref<GameObject> list_;
};

}  // namespace nr
