/*
 * Gates a lightning rod by the hero's distance and tests its bolt frame by frame. Update runs the
 * animator only within reach; Giat and StopGiat raise and drop danger, and the line is cast only
 * while danger is up.
 */
#include "enemies/TrapSet.h"

#include "enemies/TrapLinks.h"
#include "level/MainEventsLog.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace nr {

void TrapSet::Reflect(TypeBuilder<TrapSet>& t) {
  t.Field("tiaSet", &TrapSet::tiaSet)
      .Field("target", &TrapSet::target)
      .Field("layer", &TrapSet::layer)
      .Field("danger", &TrapSet::danger)
      .Field("player", &TrapSet::player)
      .Field("active", &TrapSet::active)
      .Field("anim", &TrapSet::anim)
      .Method("Giat", &TrapSet::Giat)
      .Method("StopGiat", &TrapSet::StopGiat);
}

void TrapSet::Start() {
  danger = false;
  player = traps::FindPlayer(scene());
  anim = GetComponent<Animator>();
}

void TrapSet::RunAnimation(bool on) {
  // The flag is true by default, so a rod that begins out of reach really is switched off on its
  // first frame; later frames without a change stop here.
  if (active == on) return;
  active = on;
  if (anim) anim->SetEnabled(on);
}

void TrapSet::Update() {
  if (!player) {
    scene().Destroy(&gameObject());
    return;
  }
  if (!traps::WithinX(transform().position().x, *player, kReach)) {
    RunAnimation(false);
    return;
  }
  RunAnimation(true);
  // A rod with either end unset casts nothing. A hero who stays in the line is sent the message
  // again each frame.
  if (!danger || !tiaSet || !target) return;
  const RaycastHit2D hit =
      Physics2D::Linecast(scene(), tiaSet->transform().position().xy(), target->transform().position().xy(), layer,
                          QueryTriggers::Ignore);
  if (hit.collider && hit.collider->gameObject().CompareTag("Player"))
    hit.collider->gameObject().SendMessage("NinjaBiSetGiat");
}

void TrapSet::Giat() {
  danger = true;
  if (MainEventsLog* hub = traps::FindHub(scene())) hub->SetGiat(transform().position());
}

void TrapSet::StopGiat() { danger = false; }

}  // namespace nr
