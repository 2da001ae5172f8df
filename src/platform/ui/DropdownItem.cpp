/*
 * Sends pointer clicks and submits down one path, which gives the row's index to the owner's
 * Choose if the row is interactable.
 */
#include "platform/ui/DropdownItem.h"

#include "platform/ui/Dropdown.h"

namespace nr {

void DropdownItem::Reflect(TypeBuilder<DropdownItem>& b) {
  b.Field("owner", &DropdownItem::owner)
      .Field("index", &DropdownItem::index)
      .Method("OnPointerClick", &DropdownItem::OnPointerClick);
}

void DropdownItem::OnPointerClick(Vec2) { OnSubmit(); }

void DropdownItem::OnSubmit() {
  if (Dropdown* d = owner.get(); d && IsInteractable()) d->Choose(index);
}

}  // namespace nr
