#pragma once
// A cage trap. The first time the hero enters its trigger it holds him for timeHold seconds and
// drops its cage (CaiLong, switched on) over him; a shielded hero, or one dashing with the dash skill
// at its top level, breaks it and walks on. Either way the trap object is removed 3 s after the
// contact. A hero who dies while caged breaks it at once ("TrapBreak" follows half a second later).
#include "platform/core/Component.h"

namespace nr {

class Animator;
class NinjaMovementScript;

class TrapLong : public Component {
  NR_COMPONENT(TrapLong, Component)

 public:
  static void Reflect(TypeBuilder<TrapLong>& t);

  static constexpr float kRemoveDelay = 3;
  static constexpr float kBreakDelay = 0.5f;

  float timeHold = 4;
  Ref<GameObject> CaiLong;
  Ref<Animator> anim;
  bool actived = false;
  Ref<GameObject> player;
  Ref<NinjaMovementScript> ninjaScript;
  bool used = false;
  bool br = false;

  void TrapBreak();

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void Break();
  void FollowPlayer();
};

}  // namespace nr
