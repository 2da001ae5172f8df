#pragma once
// The spear guard who thrusts: calls out once when he first gives chase, and his thrust (`Xien`,
// from the attack clip's event) plays the hub's slash sound whether or not it connects. A shuriken
// that does not kill him turns his patrol around without a sound.
#include "enemies/FootSoldier.h"

namespace nr {

class LinhGacKG : public FootSoldier {
  NR_COMPONENT(LinhGacKG, FootSoldier)

 public:
  static void Reflect(TypeBuilder<LinhGacKG>& t);
  bool speak = true;  // the first-sight call is still to come
  void DiXien() override;
  void Xien();

 protected:
  void OnShurikenHit() override { ReversePatrol(); }
};

}  // namespace nr
