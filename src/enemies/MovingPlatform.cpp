#include "enemies/MovingPlatform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

namespace {

// Steps from `from` toward `to` by at most `maxStep`, landing exactly on `to` when it is that close.
Vec3 StepToward(Vec3 from, Vec3 to, float maxStep) {
  const Vec3 d = to - from;
  const float len = d.Length();
  if (len <= maxStep || len == 0) return to;
  return from + d * (maxStep / len);
}

}  // namespace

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
