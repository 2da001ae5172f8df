#pragma once
// Turns its object about the view axis at `speed` degrees per second of game time (windmills,
// prayer wheels, spinning blades of scenery).
#include "platform/core/Component.h"

namespace nr {

class RotanteZ : public Component {
  NR_COMPONENT(RotanteZ, Component)

 public:
  static void Reflect(TypeBuilder<RotanteZ>& t);

  float speed = 0;  // degrees per second

  void Update() override;
};

}  // namespace nr
