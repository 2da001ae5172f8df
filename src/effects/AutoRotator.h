#pragma once
// Turns its object about the view axis at `RotationSpeed` degrees per second of game time.
#include "platform/core/Component.h"

namespace nr {

class AutoRotator : public Component {
  NR_COMPONENT(AutoRotator, Component)

 public:
  static void Reflect(TypeBuilder<AutoRotator>& t);

  float RotationSpeed = 0;  // degrees per second

  void Update() override;
};

}  // namespace nr
