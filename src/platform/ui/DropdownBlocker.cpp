/*
 * Passes a click on the layer to the owner's Hide, and does nothing when the owner reference is
 * empty.
 */
#include "platform/ui/DropdownBlocker.h"

#include "platform/ui/Dropdown.h"

namespace nr {

void DropdownBlocker::Reflect(TypeBuilder<DropdownBlocker>& b) {
  b.Field("owner", &DropdownBlocker::owner).Method("OnPointerClick", &DropdownBlocker::OnPointerClick);
}

void DropdownBlocker::OnPointerClick(Vec2) {
  if (Dropdown* d = owner.get()) d->Hide();
}

}  // namespace nr
