#pragma once
// A lightning rod. Within 23 units of the hero its animation runs (outside it is stopped); its clip
// crackles and then fires a bolt from tiaSet to target: "Giat" makes the bolt live (with the crackle
// at the rod), "StopGiat" ends it. While live, a line from tiaSet to target on `layer` whose first
// solid collider is the hero electrocutes him; a wall in between shields him, a trigger does not.
#include "platform/core/Component.h"

namespace nr {

class Animator;

class TrapSet : public Component {
  NR_COMPONENT(TrapSet, Component)

 public:
  static void Reflect(TypeBuilder<TrapSet>& t);

  static constexpr float kReach = 23;

  Ref<GameObject> tiaSet;
  Ref<GameObject> target;
  int layer = -1;  // layer mask of the bolt
  bool danger = false;
  Ref<GameObject> player;
  bool active = true;  // the animator is running
  Ref<Animator> anim;

  void Giat();
  void StopGiat();

  void Start() override;
  void Update() override;

 private:
  void RunAnimation(bool on);
};

}  // namespace nr
