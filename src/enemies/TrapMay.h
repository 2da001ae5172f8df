#pragma once
// An electric cloud. Its animation starts `delay` seconds after the level does; its clip darkens the
// cloud and then strikes: "Giat" opens the strike (only within 20 units of the hero: the crackle
// sounds and the bolt is live), "StopGiat" closes it. While the bolt is live a ray straight down from
// StartPoint whose first solid collider is the hero electrocutes him, every frame (triggers do not
// stop the bolt).
#include "platform/core/Component.h"

namespace nr {

class Animator;

class TrapMay : public Component {
  NR_COMPONENT(TrapMay, Component)

 public:
  static void Reflect(TypeBuilder<TrapMay>& t);

  static constexpr float kReach = 20;

  Ref<GameObject> StartPoint;
  float delay = 0;
  bool danger = false;
  Ref<Animator> anim;
  Ref<GameObject> player;

  void Giat();
  void StopGiat();
  void StartDelay();

  void Start() override;
  void Update() override;
};

}  // namespace nr
