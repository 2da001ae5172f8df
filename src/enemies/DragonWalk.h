#pragma once
// The walking dragon: a sword soldier in its patrol, watch band, sight ray, chase and blow (the
// blow comes from its attack clip through DragonAnimator), roaring on every chase step. Shurikens
// ("Hit") do nothing to it; a golden shuriken or the sword ("Hit2") either kills it on a critical
// roll (0..98 not above crit) or costs it one of its 5 hit points and turns its patrol; a dash or a
// blast kills it. Its body stays where it falls. Dormant more than 35 units from the hero.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class Animator;
class MainEventsLog;
class NinjaMovementScript;

class DragonWalk : public Component {
  NR_COMPONENT(DragonWalk, Component)

 public:
  static void Reflect(TypeBuilder<DragonWalk>& t);

  Ref<GameObject> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 1.5f;
  float speedFollow = 3;
  int hp = 5;
  float watchDistance = 6;
  float attackDistance = 2;
  Ref<NinjaMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false;
  bool canSeePlayer = false;
  bool attacking = false;
  Ref<GameObject> startPoint;
  Ref<Animator> anim;
  Ref<GameObject> MySpriteOBJ;
  Vec3 MySpriteOriginalScale{1, 1, 1};
  Ref<GameObject> player;
  Ref<GameObject> target;
  Vec2 dir{1, 0};
  int layer = -1;
  float attackingTime = 2;
  int crit = 0;
  bool speak = true;
  bool active = true;

  static constexpr float kActivityWindow = 35;
  static constexpr float kWatchCeiling = 30;
  static constexpr int kStartHp = 5;
  static constexpr int kCritRolls = 99;

  void Start() override;
  void FixedUpdate() override;

  void DiTuan();
  void DiXien();
  void Xien();
  void EndAttack() { attacking = false; }
  void Hit() {}
  void Hit2();
  void DashOver();
  void Exp() { DashOver(); }
  void iDied();

 private:
  void KeepBordersInPlace();
  void Face(bool right);
  void TurnToward(float x);
  bool FacingRight() const { return dir.x > 0; }
};

}  // namespace nr
