#pragma once
// The sword soldier: the family's behaviour as it stands. Its blow (`Chem`, from the attack clip's
// event) plays the hub's slash sound and strikes with the full blow ray: sparks on a protected
// hero, otherwise blood and a stab.
#include "enemies/FootSoldier.h"

namespace nr {

class LinhCamKiem : public FootSoldier {
  NR_COMPONENT(LinhCamKiem, FootSoldier)

 public:
  static void Reflect(TypeBuilder<LinhCamKiem>& t);
  void Chem();
};

}  // namespace nr
