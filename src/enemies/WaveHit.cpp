/*
 * Runs a standing caster's shot, wounds and death, and the burn of its wave particles. Ban casts a
 * ray along dir and passes a hit on to the hero's script. Hit, Hit2, DashOver and Exp can all lead
 * to iDied, where the EnemyDead flag lets the death happen once. Wave works apart from this and
 * shares no state with the caster.
 */
#include "enemies/WaveHit.h"

#include "effects/EffectController.h"
#include "enemies/EnemyKit.h"
#include "level/LandmarkContacts.h"
#include "level/MainEventsLog.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void WaveHit::Reflect(TypeBuilder<WaveHit>& t) {
  t.Field("GunHead", &WaveHit::GunHead)
      .Field("audios", &WaveHit::audios)
      .Field("napdan", &WaveHit::napdan)
      .Field("bandan", &WaveHit::bandan)
      .Field("boderInL", &WaveHit::boderInL)
      .Field("boderInR", &WaveHit::boderInR)
      .Field("boderOutL", &WaveHit::boderOutL)
      .Field("boderOutR", &WaveHit::boderOutR)
      .Field("speed", &WaveHit::speed)
      .Field("speedFollow", &WaveHit::speedFollow)
      .Field("hp", &WaveHit::hp)
      .Field("watchDistance", &WaveHit::watchDistance)
      .Field("attackDistance", &WaveHit::attackDistance)
      .Field("startPoint", &WaveHit::startPoint)
      .Field("anim", &WaveHit::anim)
      .Field("MySpriteOBJ", &WaveHit::MySpriteOBJ)
      .Field("layer", &WaveHit::layer)
      .Field("attackingTime", &WaveHit::attackingTime)
      .Field("crit", &WaveHit::crit)
      .Field("active", &WaveHit::active)
      .Field("part", &WaveHit::part)
      .Field("PlayerScript", &WaveHit::PlayerScript)
      .Field("mainEvent", &WaveHit::mainEvent)
      .Field("EnemyDead", &WaveHit::EnemyDead)
      .Field("dir", &WaveHit::dir)
      .Method("Ban", &WaveHit::Ban)
      .Method("Nap", &WaveHit::Nap)
      .Method("Hit", &WaveHit::Hit)
      .Method("Hit2", &WaveHit::Hit2)
      .Method("DashOver", &WaveHit::DashOver)
      .Method("Exp", &WaveHit::Exp)
      .Method("iDied", &WaveHit::iDied);
}

void WaveHit::Start() {
  PlayerScript = FindHero(scene());
  mainEvent = FindHub(scene());
  // The chance is copied once, so a later change in the hub does not reach this caster; with no
  // hub the value set on the component stays.
  if (mainEvent) crit = mainEvent->crit;
  dir = {1, 0};
}

void WaveHit::Ban() {
  if (EnemyDead) return;
  EffectController* fx = FindEffects(scene());
  if (fx && GunHead) fx->FireInTheGun(GunHead->transform().position().xy(), dir);
  if (audios && bandan) audios->PlayOneShot(bandan);
  // The ray starts at startPoint, or at the caster's own position when none is set, while the
  // flash above starts at GunHead.
  const Vec2 eye = startPoint ? startPoint->transform().position().xy() : transform().position().xy();
  const RaycastHit2D hit = SolidRay(scene(), eye, dir, attackDistance, layer);
  if (!HitsPlayer(hit) || !PlayerScript) return;
  // With BVed set the hit ends in an effect at the point struck, and NinjaBiBan is not called.
  if (PlayerScript->BVed) {
    if (fx) fx->ToeLua(hit.point);
    return;
  }
  if (fx) fx->ToeMau(hit.point);
  PlayerScript->NinjaBiBan();
}

void WaveHit::Nap() {
  if (audios && napdan) audios->PlayOneShot(napdan);
}

void WaveHit::Hit() {
  if (EnemyDead) return;
  // Wounded is the one result the caster survives. Critical adds the hub's display and then dies
  // like any other result.
  const BlowResult blow = TakeBlow(*this, crit, kCritRolls, hp);
  if (blow == BlowResult::Wounded) {
    if (mainEvent) mainEvent->EnemiesGoBack1();
    return;
  }
  if (blow == BlowResult::Critical && mainEvent) mainEvent->CritHUD(transform().position());
  iDied();
}

void WaveHit::DashOver() {
  // Checked here as well as in iDied, so that a body waiting for removal does not show the effect
  // again.
  if (EnemyDead) return;
  if (EffectController* fx = FindEffects(scene())) fx->ToeMau(transform().position().xy());
  iDied();
}

void WaveHit::iDied() {
  if (EnemyDead) return;
  // Set before the calls below, so a blow that lands during them or in the time before removal
  // cannot report the kill twice.
  EnemyDead = true;
  if (part) part->Stop();
  if (PlayerScript) PlayerScript->NinjaKilledEnemy(transform().position());
  if (anim) anim->SetTrigger("Die");
  // The colliders go next, and without them a body still under gravity would drop through the
  // ground while its death clip plays.
  if (auto* body = GetComponent<Rigidbody2D>()) body->SetGravityScale(0);
  DisableColliders(gameObject());
  scene().Destroy(&gameObject(), kRemoveAfter);
}

void Wave::Reflect(TypeBuilder<Wave>& t) { t.Field("part", &Wave::part).Field("PlayerScript", &Wave::PlayerScript); }

void Wave::Start() {
  part = GetComponent<ParticleSystem>();
  PlayerScript = FindHero(scene());
}

void Wave::OnParticleCollision(GameObject& other) {
  if (PlayerScript && other.CompareTag("Player")) PlayerScript->NinjaBiChay2();
}

}  // namespace nr
