/*
 * Moves an element by the distance the pointer has travelled since the drag began. OnBeginDrag
 * must run before OnDrag, because it records the two starting positions that each later move is
 * worked out from.
 */
#include "menus/DragUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace nr {

void DragUI::Reflect(TypeBuilder<DragUI>& t) {
  t.Field("dragObject", &DragUI::dragObject)
      .Field("dragArea", &DragUI::dragArea)
      .Field("originalLocalPointerPosition", &DragUI::originalLocalPointerPosition)
      .Field("originalPanelLocalPosition", &DragUI::originalPanelLocalPosition)
      .Method("OnBeginDrag", &DragUI::OnBeginDrag)
      .Method("OnDrag", &DragUI::OnDrag);
}

void DragUI::Start() {
  if (!dragObject) dragObject = &rectTransform();
  if (!dragArea) {
    RectTransform* top = nullptr;
    // Stops at the first parent without a rectangle, keeping the last one found. With none,
    // dragArea stays empty and OnDrag does nothing.
    for (Transform* p = transform().parent(); p; p = p->parent()) {
      auto* r = p->gameObject().GetComponent<RectTransform>();
      if (!r) break;
      top = r;
    }
    dragArea = top;
  }
}

void DragUI::OnBeginDrag(Vec2 pointer) {
  RectTransform& element = *dragObject;
  originalPanelLocalPosition = element.transform().localPosition();
  if (RectTransform* area = dragArea.get())
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, pointer, nullptr, originalLocalPointerPosition);
}

void DragUI::OnDrag(Vec2 pointer) {
  RectTransform* area = dragArea.get();
  Vec2 local;
  if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, pointer, nullptr, local)) return;
  // Measured from the start, not the previous event: a pointer going from (10, 5) to (30, 0) takes
  // an element from (100, 50) to (120, 45).
  const Vec2 offset = local - originalLocalPointerPosition;
  dragObject->transform().SetLocalPosition(
      Vec3{originalPanelLocalPosition.x + offset.x, originalPanelLocalPosition.y + offset.y, 0});
}

}  // namespace nr
