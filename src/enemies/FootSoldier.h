#pragma once
// The walking foot soldiers' shared behaviour. A soldier patrols between two inner border points,
// notices the hero with a sight ray while he is inside the watch band (strictly between the outer
// borders, below y 30), chases him, strikes with a ray-tested blow and answers the weapons' damage
// messages. Each physics step runs, in order: the activity window (a soldier more than 35 units
// from the hero in x is dormant: kinematic, animator off and hidden, nothing else runs, and its
// step is parked until the hero comes near), waking, zero velocity (movement sets the position
// directly), the dead check, the disguise check, the attack pause, then the watch band with its
// chase or patrol step.
//
// The family members (LinhCamKiem, LinhDash, LinhGacKG, LinhGacKK, LinhGacSung, LinhGai) derive
// from this class and change the hooks below: the activity window, the disguise rule, the
// chase step, the length of the attack ray, what a non-lethal shuriken hit does, the critical-hit
// threshold and the death.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/physics/LayerMask.h"

namespace nr {

class Animator;
class EffectController;
class MainEventsLog;
class NinjaMovementScript;
class Rigidbody2D;
struct WatchRules;

class FootSoldier : public Component {
  NR_COMPONENT(FootSoldier, Component)

 public:
  static void Reflect(TypeBuilder<FootSoldier>& t);

  static constexpr float kActivityWindow = 35;  // units either side of the hero's x
  static constexpr float kWatchHeight = 30;     // the hero at this y or above is never noticed
  static constexpr float kAttackRayShortening = 0.5f;
  static constexpr float kRemoveAfterDeath = 3;

  // ---- scene ----
  Ref<GameObject> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0;
  float speedFollow = 0;
  int hp = 1;
  float watchDistance = 0;
  float attackDistance = 0;
  Ref<GameObject> startPoint;
  Ref<Animator> anim;
  Ref<GameObject> MySpriteOBJ;
  int layer = kAllLayers;
  float attackingTime = 2.0f;

  // ---- found at start-up and state ----
  Ref<NinjaMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  Ref<GameObject> player;
  Ref<GameObject> target;
  bool EnemyDead = false;
  bool canSeePlayer = false;
  bool attacking = false;
  Vec3 MySpriteOriginalScale{1, 1, 1};
  Vec2 dir{1, 0};
  int crit = 0;
  bool active = true;

  // Damage messages (the 2D point is not used).
  void Hit(Vec2 p);
  void Hit2(Vec2 p);
  void DashOver();
  void Exp();
  // The death routine.
  virtual void iDied();
  // One patrol step between the inner borders at `speed`.
  void DiTuan();
  // One chase step toward the hero at `speedFollow`, starting an attack when the attack ray meets him.
  virtual void DiXien();
  // Starts the attack pause: `attacking` clears `attackingTime` seconds later.
  void AttackCoolDown();

  void Start() override;
  void FixedUpdate() override;

 protected:
  // ---- the hooks of the family members ----
  virtual bool UsesActivityWindow() const { return true; }
  virtual bool IgnoresDisguise() const { return false; }
  // Whether a chase is dropped when the line to the hero is blocked.
  virtual bool KeepsLineOfSight() const { return true; }
  // The critical-hit threshold; below 0 no hit is ever critical.
  virtual int CritThreshold() const { return crit; }
  virtual float AttackRayLength() const { return attackDistance - kAttackRayShortening; }
  // What a shuriken hit that neither kills nor is critical does after the hit point is lost.
  virtual void OnShurikenHit();
  virtual void OnDormant() {}
  virtual void OnWake() {}

  // ---- shared steps ----
  // One patrol-rule step between `left` and `right` at `pace`.
  void PatrolBetween(GameObject* left, GameObject* right, float pace);
  void MoveToward(float x, float pace);
  void TurnToward(float x);
  void Face(bool right);
  bool FacingRight() const { return dir.x > 0; }
  // Casts a ray from `startPoint` along the facing; the first collider met, when tagged "Player".
  bool RayMeetsPlayer(float length, Vec2* point = nullptr) const;
  // A blow along the full attack ray: sparks on a protected hero, else blood and `reaction` on him.
  void Strike(void (NinjaMovementScript::*reaction)());
  // The blow of a blade or a spear, whose reaction is a stab.
  void StrikeWithBlade();
  // The spear charge of the guards who do not aim: a patrol-rule run between the outer borders at
  // `speedFollow`, and a blow at every step that stabs an unprotected hero in front (no sparks).
  void Charge();
  void StopChase();
  // The hero's x and y, or the soldier's own when there is no hero.
  Vec2 PlayerPos() const;
  Vec2 Pos() const;
  void ReversePatrol();
  // Sets `EnemyDead` and runs the death routine once; false when already dead.
  bool Kill(bool bleed);
  void DisableColliders();
  EffectController* Effects() const;
  Rigidbody2D* Body() const;

 private:
  template <class Walker>
  friend void WatchStep(Walker& w, const WatchRules& rules, float maxY);
  bool WindowStep();
  Ref<Rigidbody2D> body_;
  Routine AttackPause();
};

}  // namespace nr
