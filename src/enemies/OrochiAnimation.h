#pragma once
// Sits on Orochi's visual child and forwards his clips' events to the boss: `Xien` (the slash's
// blow), `ChemFx` (the slash's particles), `Roi` (the leap's landing) and `GoiQuai` (the summon).
#include "platform/core/Component.h"

namespace nr {

class OrochiBoss;

class OrochiAnimation : public Component {
  NR_COMPONENT(OrochiAnimation, Component)

 public:
  static void Reflect(TypeBuilder<OrochiAnimation>& t);
  Ref<OrochiBoss> mainScript;

  void Xien();
  void ChemFx();
  void Roi();
  void GoiQuai();
};

}  // namespace nr
