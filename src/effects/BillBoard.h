#pragma once
// Keeps its object turned like the main camera, so that a sprite hung on a rotating parent (a
// spinning wheel's lanterns, a swinging branch's snow) still stands upright in view.
#include "platform/core/Component.h"

namespace nr {

class BillBoard : public Component {
  NR_COMPONENT(BillBoard, Component)

 public:
  static void Reflect(TypeBuilder<BillBoard>& t);

  void Update() override;
};

}  // namespace nr
