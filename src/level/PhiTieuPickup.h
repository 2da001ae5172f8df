#pragma once
// The bundle of shurikens a container may hold. When the hero touches it his throw and his strike
// are ready at once (their cooldowns end and the buttons' fills stop), the spawner plays the
// pickup glint at it and it is removed.
#include "platform/core/Component.h"

namespace nr {

class PhiTieuPickup : public Component {
  NR_COMPONENT(PhiTieuPickup, Component)

 public:
  static void Reflect(TypeBuilder<PhiTieuPickup>& t);
  bool taken = false;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace nr
