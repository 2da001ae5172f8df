#pragma once
// Drags a UI element with the finger or the mouse (the layout editor's touch controls). The
// pointer is measured in `dragArea`'s local rectangle space; the element keeps the offset it had
// from the pointer when the drag began, and is free to leave the area partly or wholly.
//   dragObject: the element that moves (its own rectangle when not set)
//   dragArea:   the area the pointer is measured in (when not set, the topmost rectangle among
//               its parents)
#include "platform/ui/UIBehaviour.h"

namespace nr {

class DragUI : public UIBehaviour {
  NR_COMPONENT(DragUI, UIBehaviour)

 public:
  static void Reflect(TypeBuilder<DragUI>& t);

  Ref<RectTransform> dragObject;
  Ref<RectTransform> dragArea;
  Vec2 originalLocalPointerPosition{};
  Vec3 originalPanelLocalPosition{};

  void Start() override;
  void OnBeginDrag(Vec2 pointer);
  void OnDrag(Vec2 pointer);
};

}  // namespace nr
