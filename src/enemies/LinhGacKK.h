#pragma once
// The charging spear guard: once he has seen the hero he does not aim but runs between the outer
// borders at the chase speed, and his spear strikes at every step the hero stands in front of it
// (a protected hero is simply not struck). He calls out once at the first sight. A shuriken that
// does not kill him turns him toward the hero.
#include "enemies/FootSoldier.h"

namespace nr {

class LinhGacKK : public FootSoldier {
  NR_COMPONENT(LinhGacKK, FootSoldier)

 public:
  static void Reflect(TypeBuilder<LinhGacKK>& t);
  bool speak = true;  // the first-sight call is still to come
  void DiXien() override;

 protected:
  void OnShurikenHit() override;
};

}  // namespace nr
