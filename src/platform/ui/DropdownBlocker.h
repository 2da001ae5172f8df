#pragma once
// The invisible full-canvas layer behind an open drop-down list: a click on it closes the list
// instead of reaching what lies under it.
#include "platform/ui/UIBehaviour.h"

namespace nr {

class Dropdown;

class DropdownBlocker : public UIBehaviour {
  NR_COMPONENT(DropdownBlocker, UIBehaviour)

 public:
  static void Reflect(TypeBuilder<DropdownBlocker>& b);

  Ref<Dropdown> owner;

  void OnPointerClick(Vec2 position);
};

}  // namespace nr
