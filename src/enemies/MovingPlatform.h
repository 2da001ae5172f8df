#pragma once
// A platform shuttling between where it starts and the point MovePosition, at `speed` units per
// second. It turns when it lands exactly on an end: the step toward an end clamps onto it, so every
// trip ends exactly there. With a kinematic Rigidbody2D it moves through the physics step, carrying
// what rests on it; without one it moves its transform.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class MovingPlatform : public Component {
  NR_COMPONENT(MovingPlatform, Component)

 public:
  static void Reflect(TypeBuilder<MovingPlatform>& t);

  float speed = 0;
  Ref<GameObject> MovePosition;  // the far end
  Vec3 StartPosition;
  Vec3 EndPosition;
  bool OnTheMove = false;  // heading back to the start

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace nr
