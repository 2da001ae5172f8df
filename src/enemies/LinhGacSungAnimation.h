#pragma once
// Sits on the visual child of a LinhGacSung and forwards the attack clip's events to it.
#include "platform/core/Component.h"

namespace nr {

class LinhGacSung;

class LinhGacSungAnimation : public Component {
  NR_COMPONENT(LinhGacSungAnimation, Component)

 public:
  static void Reflect(TypeBuilder<LinhGacSungAnimation>& t);
  Ref<LinhGacSung> mainScript;
  void Ban();
  void nap();
};

}  // namespace nr
