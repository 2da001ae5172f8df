#pragma once
// One row of an open drop-down list (made by Dropdown::Show): choosing it sets the drop-down's value.
#include "platform/ui/Selectable.h"

namespace nr {

class Dropdown;

class DropdownItem : public Selectable {
  NR_COMPONENT(DropdownItem, Selectable)

 public:
  static void Reflect(TypeBuilder<DropdownItem>& b);

  Ref<Dropdown> owner;
  int index = 0;

  void OnPointerClick(Vec2 position);
  void OnSubmit() override;
};

}  // namespace nr
