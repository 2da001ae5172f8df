/*
 * Lets the base step move the enemy and mirrors its x scale whenever OnTheMove changes.
 */
#include "enemies/EnemyOnGround.h"

#include "platform/core/GameObject.h"

namespace nr {

void EnemyOnGround::FixedUpdate() {
  const bool before = OnTheMove;
  MovingPlatform::FixedUpdate();
  if (OnTheMove != before) {
    const Vec3 s = transform().localScale();
    transform().SetLocalScale({-s.x, s.y, s.z});
  }
}

}  // namespace nr
