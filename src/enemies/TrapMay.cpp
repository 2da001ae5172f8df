/*
 * Strikes downward with lightning during a danger window. Start holds the animator still until the
 * delay has passed; Giat then opens the window if the hero is near, StopGiat closes it, and Update
 * casts a ray each frame in between.
 */
#include "enemies/TrapMay.h"

#include "enemies/TrapLinks.h"
#include "level/MainEventsLog.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace nr {

void TrapMay::Reflect(TypeBuilder<TrapMay>& t) {
  t.Field("StartPoint", &TrapMay::StartPoint)
      .Field("delay", &TrapMay::delay)
      .Field("danger", &TrapMay::danger)
      .Field("anim", &TrapMay::anim)
      .Field("player", &TrapMay::player)
      .Method("Giat", &TrapMay::Giat)
      .Method("StopGiat", &TrapMay::StopGiat)
      .Method("StartDelay", &TrapMay::StartDelay);
}

void TrapMay::Start() {
  danger = false;
  anim = GetComponent<Animator>();
  if (anim) anim->SetEnabled(false);
  player = traps::FindPlayer(scene());
  if (!player) {
    // Without a hero there is nothing to strike; returning here also leaves StartDelay
    // unscheduled.
    scene().Destroy(&gameObject());
    return;
  }
  Invoke("StartDelay", delay);
}

void TrapMay::StartDelay() {
  if (anim) anim->SetEnabled(true);
}

void TrapMay::Giat() {
  // Out of range the strike is skipped whole: no danger and no call to the hub.
  if (!player || !traps::WithinX(transform().position().x, *player, kReach)) return;
  danger = true;
  if (MainEventsLog* hub = traps::FindHub(scene())) hub->SetGiat(transform().position());
}

void TrapMay::StopGiat() { danger = false; }

void TrapMay::Update() {
  if (!danger) return;
  const Vec2 from = (StartPoint ? StartPoint->transform() : transform()).position().xy();
  // Only the nearest solid collider below counts, so a roof over the hero shields him, while
  // trigger zones don't stop the ray.
  const RaycastHit2D hit = Physics2D::Raycast(scene(), from, {0, -1}, Physics2D::kInfinity, kAllLayers, QueryTriggers::Ignore);
  // Sent on every frame the ray finds him, so one window can deliver it many times.
  if (hit.collider && hit.collider->gameObject().CompareTag("Player"))
    hit.collider->gameObject().SendMessage("NinjaBiSetGiat", {}, SendMessageOptions::RequireReceiver);
}

}  // namespace nr
