/*
 * Runs a fixed shooter as a loop over the flags `waiting` and `alive`. Update clears `waiting` and
 * starts the shot animation, FireOneShot strikes and books EndCooldown, and EndCooldown lets the
 * watch begin again. Both subclasses cast FiringRay afresh in their Strike, so a hero who leaves
 * the line between the trigger and the shot is missed. A call to `die` stops the loop.
 */
#include "enemies/LineShooter.h"

#include "effects/EffectController.h"
#include "enemies/EnemyKit.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void LineShooter::Reflect(TypeBuilder<LineShooter>& t) {
  t.Field("startPoint", &LineShooter::startPoint)
      .Field("endPoint", &LineShooter::endPoint)
      .Field("maxDistance", &LineShooter::maxDistance)
      .Field("cooldown", &LineShooter::cooldown)
      .Field("audioS", &LineShooter::audioS)
      .Field("fireA", &LineShooter::fireA)
      .Field("readyA", &LineShooter::readyA)
      .Field("dieA", &LineShooter::dieA)
      .Field("layer", &LineShooter::layer)
      .Field("maufun", &LineShooter::maufun)
      .Field("dir", &LineShooter::dir)
      .Field("waiting", &LineShooter::waiting)
      .Field("alive", &LineShooter::alive)
      .Method("ReadyToFire", &LineShooter::ReadyToFire)
      .Method("FireOneShot", &LineShooter::FireOneShot)
      .Method("EndCooldown", &LineShooter::EndCooldown);
}

void LineShooter::Start() {
  waiting = true;
  alive = true;
  anim = GetComponent<Animator>();
  if (!anim) anim = gameObject().GetComponentInChildren<Animator>(true);
  // The line's direction is measured once and not normalised: a start at (6, 2) and an end at (2,
  // 2) give (-4, 0). Moving endPoint later does not turn the line, while FiringRay reads
  // startPoint's position at each cast.
  const Vec3 a = startPoint->transform().position(), b = endPoint->transform().position();
  dir = {b.x - a.x, b.y - a.y};
}

RaycastHit2D LineShooter::FiringRay() const {
  return SolidRay(scene(), startPoint->transform().position().xy(), dir, maxDistance, layer);
}

void LineShooter::Update() {
  if (!alive || !waiting) return;
  if (HitsPlayer(FiringRay())) {
    // Cleared at once so that the next frames do not set the trigger again while the clip plays.
    waiting = false;
    if (anim) anim->SetTrigger("ban");
  }
}

void LineShooter::Play(AudioClip* clip) {
  if (audioS && clip) audioS->PlayOneShot(clip);
}

void LineShooter::ReadyToFire() { Play(readyA); }

void LineShooter::FireOneShot() {
  // A shooter killed between the trigger and the clip's event neither strikes nor books a
  // cooldown.
  if (!alive) return;
  Play(fireA);
  Strike();
  Invoke("EndCooldown", cooldown);
}

void LineShooter::die() {
  if (!alive) return;
  alive = false;
  Play(dieA);
  if (maufun) maufun->SetActive(true);
  if (anim) anim->SetTrigger("die");
}

void Sniper::Reflect(TypeBuilder<Sniper>& t) {
  t.Field("GunHead", &Sniper::GunHead)
      .Method("Hit", &Sniper::Hit)
      .Method("Hit2", &Sniper::Hit2)
      .Method("DashOver", &Sniper::DashOver)
      .Method("Exp", &Sniper::Exp);
}

void Sniper::Strike() {
  EffectController* fx = FindEffects(scene());
  // The flash takes only the side from `dir`: (-4, 1) gives (-1, 0), and a vertical line counts as
  // right.
  if (fx && GunHead) fx->FireInTheGun(GunHead->transform().position().xy(), {dir.x < 0 ? -1.0f : 1.0f, 0});
  const RaycastHit2D hit = FiringRay();
  if (!HitsPlayer(hit)) return;
  if (fx) fx->ToeMau(hit.point);
  // The bullet does not ask whether the hero is protected.
  if (auto* hero = hit.collider->gameObject().GetComponent<NinjaMovementScript>()) hero->NinjaBiBan();
}

void BanTen::Strike() {
  const RaycastHit2D hit = FiringRay();
  if (HitsPlayer(hit)) hit.collider->gameObject().SendMessage("NinjaDies");
}

}  // namespace nr
