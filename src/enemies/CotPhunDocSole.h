#pragma once
// A poison sprayer. It starts spraying at once, or phunTime seconds after the level starts when
// PhunSau is set; the spray's deadly zone (DocSat, tagged as poison) follows its particles by
// delayt seconds, on and off. The scene content stops it with NgungPhun and starts it again with
// "phun" (its own clip drips between sprays).
#include "platform/core/Component.h"

namespace nr {

class ParticleSystem;

class CotPhunDocSole : public Component {
  NR_COMPONENT(CotPhunDocSole, Component)

 public:
  static void Reflect(TypeBuilder<CotPhunDocSole>& t);

  Ref<ParticleSystem> PhunPart;
  bool PhunSau = false;
  float phunTime = 0;
  float delayt = 0;
  Ref<GameObject> DocSat;

  void phun();
  void NgungPhun();
  void DocSatOn();
  void DocSatOff();

  void Start() override;
};

}  // namespace nr
