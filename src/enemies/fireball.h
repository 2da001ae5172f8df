#pragma once
// A fire projectile: switched off at start until the scene switches it on, it then flies along its
// own right direction at flySpeed and removes itself once it is more than 25 units left of the
// hero. Its collider's tag "firebal" is what burns the hero.
#include "platform/core/Component.h"

namespace nr {

class fireball : public Component {
  NR_COMPONENT(fireball, Component)

 public:
  static void Reflect(TypeBuilder<fireball>& t);

  float flySpeed = 6;
  Ref<GameObject> player;
  static constexpr float kBehind = 25;

  void Start() override;
  void Update() override;
};

}  // namespace nr
