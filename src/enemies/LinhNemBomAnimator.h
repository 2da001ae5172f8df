#pragma once
// Sits on the visual child of a LinhNemBom and forwards the attack clip's events to it.
#include "platform/core/Component.h"

namespace nr {

class LinhNemBom;

class LinhNemBomAnimator : public Component {
  NR_COMPONENT(LinhNemBomAnimator, Component)

 public:
  static void Reflect(TypeBuilder<LinhNemBomAnimator>& t);
  Ref<LinhNemBom> mainScript;
  void Nem();
};

}  // namespace nr
