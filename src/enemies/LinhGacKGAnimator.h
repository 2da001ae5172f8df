#pragma once
// Sits on the visual child of a LinhGacKG and forwards the attack clip's events to it.
#include "platform/core/Component.h"

namespace nr {

class LinhGacKG;

class LinhGacKGAnimator : public Component {
  NR_COMPONENT(LinhGacKGAnimator, Component)

 public:
  static void Reflect(TypeBuilder<LinhGacKGAnimator>& t);
  Ref<LinhGacKG> mainScript;
  void Xien();
};

}  // namespace nr
