#pragma once
// Removes a short-lived object deadTime seconds after it is created: the object itself, or with
// destroyRoot its whole top-level object, children and all.
#include "platform/core/Component.h"

namespace nr {

class DeadTime : public Component {
  NR_COMPONENT(DeadTime, Component)

 public:
  static void Reflect(TypeBuilder<DeadTime>& t);

  float deadTime = 1.5f;
  bool destroyRoot = false;

  void Awake() override;
};

}  // namespace nr
