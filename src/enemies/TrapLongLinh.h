#pragma once
// The guard who comes with a dropped cage: soon after he appears he shouts (the effect spawner's
// LinhLongClip), and his clip's "Xien" event stabs the caged hero with his spear, blood at its tip.
#include "platform/core/Component.h"

namespace nr {

class NinjaMovementScript;

class TrapLongLinh : public Component {
  NR_COMPONENT(TrapLongLinh, Component)

 public:
  static void Reflect(TypeBuilder<TrapLongLinh>& t);

  static constexpr float kShoutDelay = 0.3f;

  Ref<GameObject> dauGiao;  // the spear tip
  Ref<NinjaMovementScript> playerScript;

  void Xien();
  void Shout();

  void Start() override;

 private:
  NinjaMovementScript* Player();
};

}  // namespace nr
