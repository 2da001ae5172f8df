#pragma once
// A ground enemy pacing between where it starts and MovePosition like a moving platform, turning
// its sprite (mirroring its horizontal scale) at each end. It hurts by its contact tags.
#include "enemies/MovingPlatform.h"

namespace nr {

class EnemyOnGround : public MovingPlatform {
  NR_COMPONENT(EnemyOnGround, MovingPlatform)

 public:
  static void Reflect(TypeBuilder<EnemyOnGround>&) {}
  void FixedUpdate() override;
};

}  // namespace nr
