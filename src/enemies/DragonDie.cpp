/*
 * Handles the life and death of a standing dragon. Hit2 goes through TakeBlow, while DashOver and
 * Exp skip the roll and the hit points; fatal blows end in Die, which sets EnemyDead so that later
 * ones are ignored.
 */
#include "enemies/DragonDie.h"

#include "effects/EffectController.h"
#include "enemies/EnemyKit.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

void DragonDie::Reflect(TypeBuilder<DragonDie>& t) {
  t.Field("hp", &DragonDie::hp)
      .Field("AudioSource_die", &DragonDie::AudioSource_die)
      .Field("AudioSource_fire", &DragonDie::AudioSource_fire)
      .Field("anim", &DragonDie::anim)
      .Field("EnemyDead", &DragonDie::EnemyDead)
      .Field("crit", &DragonDie::crit)
      .Method("fire", &DragonDie::fire)
      .Method("die", &DragonDie::die)
      .Method("StopAni", &DragonDie::StopAni)
      .Method("Hit2", &DragonDie::Hit2)
      .Method("DashOver", &DragonDie::DashOver)
      .Method("Exp", &DragonDie::Exp);
}

// Replaces any hp set in the scene content.
void DragonDie::Start() { hp = 5; }

void DragonDie::fire() {
  if (AudioSource_fire) AudioSource_fire->Play();
}

void DragonDie::die() {
  if (AudioSource_die) AudioSource_die->Play();
}

void DragonDie::StopAni() {
  if (anim) anim->SetEnabled(false);
  // The body is frozen along with the animator, so physics cannot move the stopped dragon either.
  if (auto* body = GetComponent<Rigidbody2D>()) body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
}

void DragonDie::Hit2() {
  if (EnemyDead) return;
  // Without a hub there is no critical-hit text: a critical roll only kills.
  if (TakeBlow(*this, crit, kCritRolls, hp) != BlowResult::Wounded) Die();
}

void DragonDie::DashOver() {
  if (EnemyDead) return;
  Die();
}

void DragonDie::Die() {
  // Die does not test this flag itself; Hit2 and DashOver do so before they call it.
  EnemyDead = true;
  if (EffectController* fx = FindEffects(scene())) fx->ToeMau(transform().position().xy());
  if (anim) {
    anim->SetBool("Died", true);
    anim->SetTrigger("Die");
  }
  // Once the colliders are off the ground no longer holds the body, so without this it would drop
  // out of view.
  if (auto* body = GetComponent<Rigidbody2D>()) body->SetGravityScale(0);
  DisableColliders(gameObject());
}

}  // namespace nr
