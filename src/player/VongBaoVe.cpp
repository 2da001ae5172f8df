/*
 * Works from a single deadline: BV sets it ahead, playerDie pulls it back to now, and each physics
 * step compares it with the clock. Until then the ring follows the player; the first step after it
 * parks the ring, and `remove` keeps later steps from doing so again.
 */
#include "player/VongBaoVe.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"

namespace nr {

void VongBaoVe::Reflect(TypeBuilder<VongBaoVe>& t) {
  t.Field("timeBV", &VongBaoVe::timeBV)
      .Field("particle", &VongBaoVe::particle)
      .Field("player", &VongBaoVe::player)
      .Field("remove", &VongBaoVe::remove)
      .Method("BV", &VongBaoVe::BV)
      .Method("playerDie", &VongBaoVe::playerDie);
}

void VongBaoVe::FindPlayer() {
  if (!player) player = scene().FindWithTag("Player");
}

void VongBaoVe::Start() {
  // A deadline already in the past lets the next physics step park a ring that no BV has started.
  timeBV = runtime().Now() - 1;
  FindPlayer();
  if (!particle) particle = gameObject().GetComponentInChildren<ParticleSystem>(true);
}

void VongBaoVe::FixedUpdate() {
  if (runtime().Now() < timeBV) {
    if (GameObject* p = player.get()) transform().SetPosition(p->transform().position());
    return;
  }
  if (remove) return;
  remove = true;
  transform().SetPosition(kParking);
  if (ParticleSystem* ps = particle.get()) ps->Stop();
}

void VongBaoVe::BV(float t) {
  // Counted from now, not added on: BV(5) with 3 seconds left gives 5 seconds.
  timeBV = runtime().Now() + t;
  remove = false;
  FindPlayer();
  if (GameObject* p = player.get()) transform().SetPosition(p->transform().position());
  if (ParticleSystem* ps = particle.get()) ps->Play();
}

// The follow test is a strict less-than, so a deadline equal to now already counts as over.
void VongBaoVe::playerDie() { timeBV = runtime().Now(); }

}  // namespace nr
