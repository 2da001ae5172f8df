/*
 * Drives a walking soldier from its physics step and from the damage messages. The step first
 * settles whether the soldier is dormant, then hands a living one to WatchStep with the rules its
 * class chose. `target` and `dir` are the shared state: patrol, chase and charge set the goal and
 * turn the soldier, and the sight of a blow follows `dir`. Damage comes in separately and ends in
 * Kill, whose EnemyDead flag stops both further steps and further deaths.
 */
#include "enemies/FootSoldier.h"

#include "effects/EffectController.h"
#include "enemies/CriticalRoll.h"
#include "enemies/EnemyKit.h"
#include "enemies/SceneLinks.h"
#include "enemies/WatchStep.h"
#include "level/MainEventsLog.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProximityWake.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void FootSoldier::Reflect(TypeBuilder<FootSoldier>& t) {
  using S = FootSoldier;
  t.Field("boderInL", &S::boderInL)
      .Field("boderInR", &S::boderInR)
      .Field("boderOutL", &S::boderOutL)
      .Field("boderOutR", &S::boderOutR)
      .Field("speed", &S::speed)
      .Field("speedFollow", &S::speedFollow)
      .Field("hp", &S::hp)
      .Field("watchDistance", &S::watchDistance)
      .Field("attackDistance", &S::attackDistance)
      .Field("PlayerScript", &S::PlayerScript)
      .Field("mainEvent", &S::mainEvent)
      .Field("EnemyDead", &S::EnemyDead)
      .Field("canSeePlayer", &S::canSeePlayer)
      .Field("attacking", &S::attacking)
      .Field("startPoint", &S::startPoint)
      .Field("anim", &S::anim)
      .Field("MySpriteOBJ", &S::MySpriteOBJ)
      .Field("MySpriteOriginalScale", &S::MySpriteOriginalScale)
      .Field("player", &S::player)
      .Field("target", &S::target)
      .Field("dir", &S::dir)
      .Field("layer", &S::layer)
      .Field("attackingTime", &S::attackingTime)
      .Field("crit", &S::crit)
      .Field("active", &S::active)
      .Method("Hit", &S::Hit)
      .Method("Hit2", &S::Hit2)
      .Method("DashOver", &S::DashOver)
      .Method("Exp", &S::Exp)
      .Method("iDied", &S::iDied)
      .Method("DiTuan", &S::DiTuan)
      .Method("DiXien", &S::DiXien)
      .Method("AttackCoolDown", &S::AttackCoolDown);
}

void FootSoldier::Start() {
  const HeroLinks links = FindHeroAndHub(scene());
  player = links.player;
  PlayerScript = links.script;
  mainEvent = links.hub;
  // Copied once, so a later change of the hub's value does not reach this soldier.
  if (mainEvent) crit = mainEvent->crit;
  target = boderInL;
  body_ = GetComponent<Rigidbody2D>();
  // Has to come before Face, which builds the mirrored scale from this stored one.
  if (MySpriteOBJ) MySpriteOriginalScale = MySpriteOBJ->transform().localScale();
  Face(true);
}

// ---- the physics step ----

bool FootSoldier::WindowStep() {
  // A class that opts out of the window never goes dormant.
  if (!UsesActivityWindow()) return true;
  const float x = Pos().x, px = PlayerPos().x;
  Rigidbody2D* body = Body();
  Animator* a = anim.get();
  // With the hero at x 100, soldiers from 65 to 135 stay active. Without a hero PlayerPos returns
  // the soldier's own position, so the test fails and it stays active.
  if (x < px - kActivityWindow || x > px + kActivityWindow) {
    // `active` starts true, so a soldier placed far away goes through this switch-off on its first
    // step; later steps out of range change nothing.
    if (active) {
      active = false;
      if (body) body->SetIsKinematic(true);
      if (a) {
        a->SetEnabled(false);
        a->gameObject().SetActive(false);
      }
      OnDormant();
    }
    return false;
  }
  if (!active) {
    active = true;
    if (a) {
      a->gameObject().SetActive(true);
      a->SetEnabled(true);
    }
    if (body) body->SetIsKinematic(false);
    OnWake();
  }
  return true;
}

void FootSoldier::FixedUpdate() {
  if (!WindowStep()) {
    // Dormant: nothing to do until the hero comes within the window, so the step skips this
    // soldier until then (damage messages still reach it).
    if (GameObject* hero = player.get()) scene().proximityWake().Park(*this, *hero, kActivityWindow);
    return;
  }
  if (Rigidbody2D* body = Body()) body->SetVelocity({0, 0});
  // A dead soldier is still held at zero velocity until its removal, but no longer watches, walks
  // or attacks.
  if (EnemyDead) return;
  WatchRules rules;
  rules.seesThroughDisguise = IgnoresDisguise();
  rules.keepsLineOfSight = KeepsLineOfSight();
  WatchStep(*this, rules, kWatchHeight);
}

// ---- steps ----

void FootSoldier::DiTuan() { PatrolBetween(boderInL.get(), boderInR.get(), speed); }

void FootSoldier::PatrolBetween(GameObject* left, GameObject* right, float pace) {
  if (!left || !right) return;
  GameObject* goal = target.get();
  // Moving before choosing the goal lets the soldier turn in the step that reaches a border. With
  // the left border at 0, x at 0.05 and a step of 0.06, it stops at 0, takes the right border as
  // goal and faces it at once.
  if (goal) MoveToward(goal->transform().position().x, pace);
  // After a chase `target` is still the hero, so one more step goes his way before the border
  // ahead replaces him. The result is not null even when `target` was, because a null goal counts
  // as neither border.
  goal = NextPatrolGoal(goal, left, right, Pos().x, FacingRight());
  target = goal;
  TurnToward(goal->transform().position().x);
}

void FootSoldier::DiXien() {
  target = player;
  const float px = PlayerPos().x;
  MoveToward(px, speedFollow);
  TurnToward(px);
  // By default this ray is 0.5 shorter than the one Strike uses: with an attackDistance of 3 the
  // attack starts at 2.5 and the blow reaches 3, so a small step back does not save the hero. Only
  // the animation and the pause start here; no damage is dealt.
  if (RayMeetsPlayer(AttackRayLength())) {
    attacking = true;
    if (anim) anim->SetTrigger("Attack");
    AttackCoolDown();
  }
}

void FootSoldier::AttackCoolDown() { StartCoroutine(AttackPause()); }

Routine FootSoldier::AttackPause() {
  co_await WaitForSeconds(attackingTime);
  attacking = false;
}

void FootSoldier::MoveToward(float x, float pace) { StepAlongX(transform(), x, pace * runtime().DeltaTime()); }

void FootSoldier::TurnToward(float x) {
  // Equal x keeps the facing. After the first test has turned the soldier the second cannot turn
  // it back, since `own` is unchanged.
  const float own = Pos().x;
  if (FacingRight() && own > x) Face(false);
  if (!FacingRight() && own < x) Face(true);
}

void FootSoldier::Face(bool right) {
  // Set even when there is no sprite, because FacingRight and the attack rays depend on it.
  dir = {right ? 1.0f : -1.0f, 0};
  if (GameObject* sprite = MySpriteOBJ.get()) {
    const Vec3 s = sprite->transform().localScale();
    sprite->transform().SetLocalScale({right ? MySpriteOriginalScale.x : -MySpriteOriginalScale.x, s.y, 1});
  }
}

bool FootSoldier::RayMeetsPlayer(float length, Vec2* point) const {
  if (!startPoint) return false;
  // Only the nearest collider on `layer` counts, so whatever stands in front of the hero shields
  // him. `point` is written only when the result is true.
  const RaycastHit2D hit = Physics2D::Raycast(scene(), startPoint->transform().position().xy(), dir, length, layer);
  if (!hit || !hit.collider->CompareTag("Player")) return false;
  if (point) *point = hit.point;
  return true;
}

void FootSoldier::StrikeWithBlade() { Strike(&NinjaMovementScript::NinjaBiXien); }

void FootSoldier::Strike(void (NinjaMovementScript::*reaction)()) {
  Vec2 at;
  if (!RayMeetsPlayer(attackDistance, &at)) return;
  EffectController* fx = Effects();
  // A protected hero gets the sparks and no reaction. If the controller is missing, the blood
  // still shows but nobody reacts.
  if (PlayerScript && PlayerScript->BVed) {
    if (fx) fx->ToeLua(at);
    return;
  }
  if (fx) fx->ToeMau(at);
  if (PlayerScript) (PlayerScript.get()->*reaction)();
}

void FootSoldier::Charge() {
  // On the first charge the goal is usually an inner border or the hero, neither of them an outer
  // border, so the facing picks the end to run to.
  PatrolBetween(boderOutL.get(), boderOutR.get(), speedFollow);
  Vec2 at;
  if (!RayMeetsPlayer(attackDistance, &at) || (PlayerScript && PlayerScript->BVed)) return;
  if (EffectController* fx = Effects()) fx->ToeMau(at);
  if (PlayerScript) PlayerScript->NinjaBiXien();
}

void FootSoldier::StopChase() {
  // Leaves the animator alone unless a chase is really ending.
  if (!canSeePlayer) return;
  canSeePlayer = false;
  if (anim) anim->SetBool("Follow", false);
}

Vec2 FootSoldier::PlayerPos() const { return player ? player->transform().position().xy() : Pos(); }
Vec2 FootSoldier::Pos() const { return transform().position().xy(); }

void FootSoldier::ReversePatrol() { ReversePatrolGoal(target, boderInL, boderInR); }

// ---- damage ----

void FootSoldier::Hit(Vec2) {
  if (EnemyDead) return;
  // A negative threshold skips the roll altogether, while 0 still takes it.
  const int threshold = CritThreshold();
  if (threshold >= 0 && IsCriticalHit(runtime().random(), threshold)) {
    // Read before Kill, whose death routine a derived class may replace.
    const Vec3 at = transform().position();
    Kill(false);
    if (mainEvent) mainEvent->CritHUD(at);
    return;
  }
  // The last hit point is not subtracted: with `hp` 2 the first plain hit leaves 1 and the second
  // kills.
  if (hp < 2) {
    Kill(false);
    return;
  }
  hp -= 1;
  OnShurikenHit();
}

void FootSoldier::OnShurikenHit() {
  if (mainEvent) mainEvent->EnemiesGoBack1();
  // Swaps the goal only if it is an inner border, so a soldier chasing the hero keeps him as
  // target.
  ReversePatrol();
}

void FootSoldier::Hit2(Vec2) { Kill(false); }
void FootSoldier::DashOver() { Kill(true); }
void FootSoldier::Exp() { Kill(true); }

bool FootSoldier::Kill(bool bleed) {
  if (EnemyDead) return false;
  // Set before the death routine runs, so a message arriving during it cannot start a second
  // death.
  EnemyDead = true;
  if (bleed)
    if (EffectController* fx = Effects()) fx->ToeMau(Pos());
  iDied();
  return true;
}

void FootSoldier::iDied() {
  if (PlayerScript) PlayerScript->NinjaKilledEnemy(transform().position());
  if (anim) anim->SetTrigger("Die");
  // The colliders go off next, and with gravity still on the body would fall through the ground
  // during the 3 s before removal.
  if (Rigidbody2D* body = Body()) body->SetGravityScale(0);
  DisableColliders();
  scene().Destroy(&gameObject(), kRemoveAfterDeath);
}

// The `nr::` is needed: inside the class the plain name finds this member, which takes no
// argument, and hides the free function.
void FootSoldier::DisableColliders() { nr::DisableColliders(gameObject()); }

EffectController* FootSoldier::Effects() const { return FindEffects(scene()); }

Rigidbody2D* FootSoldier::Body() const { return body_.get(); }

}  // namespace nr
