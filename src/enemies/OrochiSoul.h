#pragma once
// Orochi's summoned spirit. Parked out of sight (`EnemyDead`) until the boss summons it at his
// summon point; then it sleeps or wakes by its distance to the hero (checked every 0.5 s: within
// 20 units it wakes), flies straight at him and poisons him on touch unless he is dashing. While
// the hero is dying it drifts off toward `diePos`. A shuriken takes one of its hit points, a dash
// destroys it; each death asks the boss for another summon `timeToRespaw` seconds later.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class MainEventsLog;
class NinjaMovementScript;
class OrochiBoss;

class OrochiSoul : public Component {
  NR_COMPONENT(OrochiSoul, Component)

 public:
  static void Reflect(TypeBuilder<OrochiSoul>& t);

  static constexpr float kCheckEvery = 0.5f;
  static constexpr float kDieDriftFactor = 2;
  static constexpr Vec3 kParked{100, 100, 0};

  float speed = 2;
  float timeToRespaw = 5;
  int hp = 10;
  Ref<GameObject> eff;
  Ref<OrochiBoss> boss;
  Ref<NinjaMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  Ref<GameObject> player;
  bool EnemyAwake = false;
  bool EnemyDead = true;
  float AwakeDistance = 20;
  int maxHp = 0;
  Vec3 diePos{3, 4, 0};

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void CheckDistance();
  void Hit(Vec2 p);
  void DashOver();
  void iDied();
  // Brought out at `at`, alive and whole.
  void Summon(Vec3 at);

 private:
  void MoveTo(Vec3 at);
  Vec3 effScale_{1, 1, 1};
};

}  // namespace nr
