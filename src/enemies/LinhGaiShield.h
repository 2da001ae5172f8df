#pragma once
// The shield soldier's spiked shield. The hero's contact with it (a "Trap2" collider) hurts him and
// sends "KilledPlayer" here; the shield then asks its soldier to raise it again ("NangKhien").
#include "platform/core/Component.h"

namespace nr {

class LinhGaiShield : public Component {
  NR_COMPONENT(LinhGaiShield, Component)

 public:
  static void Reflect(TypeBuilder<LinhGaiShield>& t);
  Ref<GameObject> mainEnemyScript;  // the shield soldier's object
  void KilledPlayer();
};

}  // namespace nr
