/*
 * Moves a platform between its start position and EndPos, steered by three flags. A landing sets
 * tg and schedules FallDown, which sets falling; FixedUpdate then moves the platform step by step
 * until Up clears both and sets uping.
 */
#include "enemies/DatTut.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

void DatTut::Reflect(TypeBuilder<DatTut>& t) {
  t.Field("speed", &DatTut::speed)
      .Field("TimeToFall", &DatTut::TimeToFall)
      .Field("EndPos", &DatTut::EndPos)
      .Field("tg", &DatTut::tg)
      .Field("falling", &DatTut::falling)
      .Field("uping", &DatTut::uping)
      .Field("startPos", &DatTut::startPos)
      .Method("FallDown", &DatTut::FallDown)
      .Method("Up", &DatTut::Up);
}

void DatTut::Start() {
  TimeToFall = kTimeToFall;
  tg = falling = uping = false;
  startPos = transform().position();
}

void DatTut::OnCollisionEnter2D(const Collision2D& c) {
  if (tg || !c.gameObject || !c.gameObject->CompareTag("Player")) return;
  // Stops a rise still under way, so the ground waits where it is until FallDown runs.
  uping = false;
  tg = true;
  Invoke("FallDown", TimeToFall);
}

void DatTut::FallDown() { falling = true; }

void DatTut::Up() {
  uping = true;
  tg = false;
  falling = false;
}

void DatTut::FixedUpdate() {
  if (falling) {
    if (EndPos) MoveToward(EndPos->transform().position());
  } else if (uping) {
    MoveToward(startPos);
  }
}

void DatTut::MoveToward(Vec3 goal) {
  const Vec3 from = transform().position();
  const Vec3 d = goal - from;
  const float step = speed * runtime().DeltaTime();
  const float len = d.Length();
  // A goal within one step is taken exactly, which prevents overshooting: at speed 1 and a 0.02 s
  // step the ground moves 0.02 units, and any shorter distance ends on the goal.
  const Vec3 next = len <= step || len == 0 ? goal : from + d * (step / len);
  if (auto* body = GetComponent<Rigidbody2D>(); body && body->isActiveAndEnabled()) body->MovePosition(next.xy());
  else transform().SetPosition(next);
}

}  // namespace nr
