#pragma once
// Marks the point the level camera follows: the hero's camera target, a child of the hero that the
// controller keeps ahead of him in the direction he faces. The camera finds it by this marker when
// its scene leaves the follow target unset.
#include "platform/core/Component.h"

namespace nr {

class CameraTarget : public Component {
  NR_COMPONENT(CameraTarget, Component)

 public:
  static void Reflect(TypeBuilder<CameraTarget>& t);
};

}  // namespace nr
