#pragma once
// Sits on the visual child of a LinhDash and forwards the attack clip's events to it.
#include "platform/core/Component.h"

namespace nr {

class LinhDash;

class LinhDashAnimator : public Component {
  NR_COMPONENT(LinhDashAnimator, Component)

 public:
  static void Reflect(TypeBuilder<LinhDashAnimator>& t);
  Ref<LinhDash> mainScript;
  void Chem();
};

}  // namespace nr
