#include "enemies/MovingPlatform.h"

#include "enemies/EnemyKit.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

void MovingPlatform::Reflect(TypeBuilder<MovingPlatform>& t) {
  t.Field("speed", &MovingPlatform::speed)
      .Field("MovePosition", &MovingPlatform::MovePosition)
      .Field("StartPosition", &MovingPlatform::StartPosition)
      .Field("EndPosition", &MovingPlatform::EndPosition)
      .Field("OnTheMove", &MovingPlatform::OnTheMove);
}

void MovingPlatform::Start() {
  StartPosition = transform().position();
  EndPosition = MovePosition->transform().position();
}

void MovingPlatform::FixedUpdate() {
  const Vec3 goal = OnTheMove ? StartPosition : EndPosition;
  const Vec3 next = StepToward(transform().position(), goal, speed * runtime().DeltaTime());
  // The body reaches `next` only approximately through the step; the turnaround tests the clamped
  // goal itself, so that rounding in the physics never keeps the platform from turning.
  if (auto* body = GetComponent<Rigidbody2D>(); body && body->isActiveAndEnabled()) body->MovePosition(next.xy());
  else transform().SetPosition(next);

  if (!OnTheMove && next.x == EndPosition.x && next.y == EndPosition.y) OnTheMove = true;
  else if (OnTheMove && next.x == StartPosition.x && next.y == StartPosition.y) OnTheMove = false;
}

}  // namespace nr
