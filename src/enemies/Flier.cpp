/*
 * Runs a flier from waking to death around two flags, EnemyAwake and EnemyDead. The repeating
 * distance check only switches the first, with its sound and trail; the physics step reads both to
 * move the flier and feed the animator. A contact either starts a delayed death or hurts the hero.
 * Delayed and immediate deaths meet in Die, which reports the kill, runs the hook of the kind and
 * then removes the object.
 */
#include "enemies/Flier.h"

#include "enemies/EnemyKit.h"
#include "level/LandmarkContacts.h"
#include "level/MainEventsLog.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneJson.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void Flier::Reflect(TypeBuilder<Flier>& t) {
  t.Field("speed", &Flier::speed)
      .Field("PlayerScript", &Flier::PlayerScript)
      .Field("mainEvent", &Flier::mainEvent)
      .Field("EnemyAwake", &Flier::EnemyAwake)
      .Field("EnemyDead", &Flier::EnemyDead)
      .Field("AwakeDistance", &Flier::AwakeDistance)
      .Field("AnimatorController", &Flier::AnimatorController)
      .Field("MySpriteOBJ", &Flier::MySpriteOBJ)
      .Field("MySpriteOriginalScale", &Flier::MySpriteOriginalScale)
      .Field("player", &Flier::player)
      .Field("ParticleTrail", &Flier::ParticleTrail)
      .Field("EnemyDiesAudio", &Flier::EnemyDiesAudio)
      .Field("WakeAudio", &Flier::WakeAudio)
      .Method("CheckDistance", &Flier::CheckDistance)
      .Method("iDied", &Flier::iDied);
}

void Flier::Start() {
  // Replaces any value loaded for the field with the reach of the kind: 10 for Enemy_FlyingA, 13
  // for the others.
  AwakeDistance = Reach();
  player = scene().FindWithTag("Player");
  PlayerScript = FindHero(scene());
  mainEvent = FindHub(scene());
  InvokeRepeating("CheckDistance", kCheckEvery, kCheckEvery);
  if (MySpriteOBJ) {
    MySpriteOriginalScale = MySpriteOBJ->transform().localScale();
    FaceSprite(*MySpriteOBJ, MySpriteOriginalScale, false);
  }
  facingRight_ = false;
  if (ParticleTrail) ParticleTrail->emissionRate = 0;
}

void Flier::CheckDistance() {
  if (!player) return;
  // The distance includes z. Sound and trail change only when the limit is crossed, so staying
  // inside does not replay the screech; exactly at the limit counts as inside.
  const float d = Vec3::Distance(transform().position(), player->transform().position());
  if (d <= AwakeDistance && !EnemyAwake) {
    EnemyAwake = true;
    if (WakeAudio) WakeAudio->Play();
    if (ParticleTrail) ParticleTrail->emissionRate = kTrailRate;
  } else if (d > AwakeDistance && EnemyAwake) {
    EnemyAwake = false;
    if (ParticleTrail) ParticleTrail->emissionRate = 0;
  }
}

void Flier::FixedUpdate() {
  // Velocity is cleared on every step, asleep or dead too, so pushes from contacts do not carry
  // over; flight itself sets the position.
  if (auto* body = GetComponent<Rigidbody2D>()) body->SetVelocity({0, 0});
  if (EnemyAwake && !EnemyDead && player) {
    const Vec3 target = player->transform().position();
    transform().SetPosition(StepToward(transform().position(), target, speed * runtime().DeltaTime()));
    // Read after the move: once the flier has landed on the hero's x neither test holds and the
    // facing stays, without flicker.
    const float x = transform().position().x;
    if (facingRight_ && target.x < x) facingRight_ = false;
    else if (!facingRight_ && x < target.x) facingRight_ = true;
    if (MySpriteOBJ) FaceSprite(*MySpriteOBJ, MySpriteOriginalScale, facingRight_);
  }
  if (AnimatorController) {
    AnimatorController->SetBool("Awake", EnemyAwake);
    AnimatorController->SetBool("Dead", EnemyDead);
  }
}

void Flier::OnCollisionEnter2D(const Collision2D& c) {
  // During the 0.15 s between stomp and removal, further contacts neither bite nor schedule a
  // second death.
  if (EnemyDead || !c.gameObject || !c.gameObject->CompareTag("Player")) return;
  // Without a contact point the normal is zero, which fails the stomp test and so counts as a
  // bite.
  const Vec2 n = c.contactCount > 0 ? c.points[0].normal : Vec2{};
  // A normal of (0.6, -0.8) is a stomp; (0.95, -0.31) is too close to sideways and bites.
  if (n.x > -1 && n.x < 1 && n.y < -0.35f) {
    if (EnemyDiesAudio) EnemyDiesAudio->Play();
    if (ParticleTrail) ParticleTrail->emissionRate = 0;
    if (auto* heroBody = c.gameObject->GetComponent<Rigidbody2D>()) heroBody->AddForce({0, 1500});
    if (auto* body = GetComponent<Rigidbody2D>()) body->AddForce({0, -200});
    EnemyDead = true;
    Invoke("iDied", 0.15f);
  } else if (PlayerScript) {
    PlayerScript->NinjaBiMuoiDot();
  }
}

void Flier::Hit() {
  // A stomped flier waiting for its removal ignores this, so the kill is reported once.
  if (EnemyDead) return;
  EnemyDead = true;
  Die();
}

void Flier::iDied() { Die(); }

void Flier::Die() {
  if (PlayerScript) PlayerScript->NinjaKilledEnemy(transform().position());
  // The hook runs before Destroy, while the object and its links can still be used.
  OnDeath();
  scene().Destroy(&gameObject());
}

void Enemy_FlyBoss::Reflect(TypeBuilder<Enemy_FlyBoss>& t) { t.Field("EnemyChildrent", &Enemy_FlyBoss::EnemyChildrent); }

void Enemy_FlyBoss::OnDeath() {
  if (!player) return;
  const Vec3 at = player->transform().position();
  // With the hero at (10, 5) the copies appear at (8, 3), (12, 3), (8, 7) and (12, 7).
  static constexpr Vec2 kDiagonals[] = {{-2, -2}, {2, -2}, {-2, 2}, {2, 2}};
  for (Vec2 d : kDiagonals) {
    GameObject* child = InstantiateTemplate(*this, EnemyChildrent, "EnemyChildrent", nullptr);
    // One failed copy ends the loop, as the others would use the same template.
    if (!child) return;
    child->transform().SetPosition({at.x + d.x, at.y + d.y, at.z});
    child->transform().SetRotation(0);
  }
}

}  // namespace nr
