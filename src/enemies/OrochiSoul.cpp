/*
 * Moves a spirit between its parked and hunting states. EnemyDead is the gate: Summon clears it,
 * iDied sets it, and while it is set the spirit neither chases, poisons nor takes hits. A
 * repeating distance check sets EnemyAwake, which FixedUpdate reads before it flies at the hero.
 * Position changes go through MoveTo.
 */
#include "enemies/OrochiSoul.h"

#include "effects/EffectController.h"
#include "enemies/EnemyKit.h"
#include "enemies/OrochiBoss.h"
#include "level/LandmarkContacts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void OrochiSoul::Reflect(TypeBuilder<OrochiSoul>& t) {
  using S = OrochiSoul;
  t.Field("speed", &S::speed)
      .Field("timeToRespaw", &S::timeToRespaw)
      .Field("hp", &S::hp)
      .Field("eff", &S::eff)
      .Field("boss", &S::boss)
      .Field("PlayerScript", &S::PlayerScript)
      .Field("mainEvent", &S::mainEvent)
      .Field("player", &S::player)
      .Field("EnemyAwake", &S::EnemyAwake)
      .Field("EnemyDead", &S::EnemyDead)
      .Field("AwakeDistance", &S::AwakeDistance)
      .Field("maxHp", &S::maxHp)
      .Field("diePos", &S::diePos)
      .Method("CheckDistance", &S::CheckDistance)
      .Method("Hit", &S::Hit)
      .Method("DashOver", &S::DashOver)
      .Method("iDied", &S::iDied);
}

void OrochiSoul::Start() {
  const HeroLinks links = FindHeroAndHub(scene());
  player = links.player;
  PlayerScript = links.script;
  mainEvent = links.hub;
  // Must be taken before any hit lands, because Summon refills hp from it.
  maxHp = hp;
  // The unflipped scale, kept as the base for each later turn of the picture.
  if (eff) effScale_ = eff->transform().localScale();
  AwakeDistance = 20;
  diePos = {3, 4, 0};
  if (EnemyDead) {
    if (eff) eff->SetActive(false);
    MoveTo(kParked);
  }
  InvokeRepeating("CheckDistance", kCheckEvery, kCheckEvery);
}

void OrochiSoul::CheckDistance() {
  if (!player) return;
  const float d = Vec3::Distance(transform().position(), player->transform().position());
  // A hero at exactly 20 units still wakes it; the answer holds until the next check.
  if (d <= AwakeDistance) EnemyAwake = true;
  else EnemyAwake = false;
}

void OrochiSoul::FixedUpdate() {
  // Velocity is cleared even while dead, so physics pushes don't add to the scripted moves.
  if (auto* body = GetComponent<Rigidbody2D>()) body->SetVelocity({0, 0});
  // A destroyed spirit stays parked until the next summon, even while the hero dies.
  if (EnemyDead || !player) return;
  const float step = speed * runtime().DeltaTime();
  if (PlayerScript && PlayerScript->isDieing) {
    // At speed 2 and a 0.02 s step the chase covers 0.04 units and this drift 0.08.
    MoveTo(StepToward(transform().position(), diePos, step * kDieDriftFactor));
    return;
  }
  if (!EnemyAwake) return;
  const Vec3 at = transform().position(), goal = player->transform().position();
  MoveTo(StepToward(at, goal, step));
  // Its picture faces the way it flies (drawn facing right).
  if (eff && goal.x != at.x) FaceSprite(*eff, effScale_, goal.x > at.x);
}

void OrochiSoul::OnTriggerEnter2D(Collider2D& other) {
  if (EnemyDead || !IsPlayer(other)) return;
  if (PlayerScript && !PlayerScript->dashing) PlayerScript->NinjaBiMuoiDot();
}

void OrochiSoul::Hit(Vec2) {
  if (EnemyDead) return;
  // With hp 10, nine hits leave 1 and the tenth kills.
  if (hp < 2) iDied();
  else hp -= 1;
}

void OrochiSoul::DashOver() {
  if (EnemyDead) return;
  // Placed before iDied, which moves the spirit away to kParked.
  if (EffectController* fx = FindEffects(scene())) fx->ToeMauXanh(transform().position().xy());
  iDied();
}

void OrochiSoul::iDied() {
  // Tested before EnemyDead is set, so a repeated call can't ask for a second summon.
  if (boss && !EnemyDead) boss->Invoke("Respaw", timeToRespaw);
  EnemyDead = true;
  if (eff) eff->SetActive(false);
  MoveTo(kParked);
}

void OrochiSoul::Summon(Vec3 at) {
  MoveTo(at);
  EnemyDead = false;
  hp = maxHp;
  if (eff) eff->SetActive(true);
}

void OrochiSoul::MoveTo(Vec3 at) {
  // The body takes only x and y; the transform is written too and carries z.
  if (auto* body = GetComponent<Rigidbody2D>()) body->SetPosition(at.xy());
  transform().SetPosition(at);
}

}  // namespace nr
