#pragma once
// The bomb thrower. He stands still, facing left (`nhinTrai`) or right, and lobs a bomb whenever
// the hero is between his throw point and the far limit of his throw zone (`outL`), below y 15,
// and `nemDelay` seconds have passed since the last throw. The throw clip's event calls `Nem`,
// which searches the throw speed in steps of 0.5 up to 12 with the trajectory predictor until the
// predicted landing reaches the hero (or the zone's limit), then spawns the bomb template for his
// side with that speed along the throw point's right direction.
//
// Outside the activity window (more than 35 units from the hero in x) only his visual is hidden.
// Shurikens cost him a hit point unless critical; the sword, a dash or a blast kill him.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class Animator;
class EffectController;
class MainEventsLog;
class NinjaMovementScript;
class TrajectoryPredictor;

class LinhNemBom : public Component {
  NR_COMPONENT(LinhNemBom, Component)

 public:
  static void Reflect(TypeBuilder<LinhNemBom>& t);

  static constexpr float kActivityWindow = 35;
  static constexpr float kThrowHeight = 15;   // the hero at this y or above gets no bomb
  static constexpr float kForceStep = 0.5f;
  static constexpr float kMaxForce = 12;
  static constexpr float kGravityDivisorLeft = 11;
  static constexpr float kGravityDivisorRight = 9;
  static constexpr float kPredictAccuracy = 0.95f;
  static constexpr int kPredictIterations = 150;
  static constexpr float kFountainSeconds = 7;
  static constexpr float kRemoveAfterDeath = 15;

  int hp = 1;
  Ref<GameObject> startPoint;
  Ref<GameObject> outL;
  Ref<Animator> anim;
  Ref<GameObject> maufun;
  bool nhinTrai = true;
  float nemDelay = 3;
  Ref<GameObject> quaBomTrai, quaBomPhai;
  float gocban = 45;
  float force = 0;
  Ref<GameObject> player;
  float nemTime = 0;
  Ref<TrajectoryPredictor> tp;
  float xMax = 0;
  bool active = true;
  Ref<NinjaMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  int crit = 0;
  bool EnemyDead = false;

  void Nem();
  void Hit(Vec2 p);
  void Hit2(Vec2 p);
  void DashOver();
  void Exp();
  void iDied();

  void Start() override;
  void Update() override;

 private:
  bool HeroInThrowZone(Vec2 hero) const;
  // The layers the bomb template's collider meets, which stop a predicted flight.
  int BombLayers(const GameObject& bomb) const;
  void Kill(bool bleed);
};

}  // namespace nr
