#pragma once
// Sits on the visual child of a LinhCamKiem and forwards the attack clip's events to it.
#include "platform/core/Component.h"

namespace nr {

class LinhCamKiem;

class LinhCamKiemAnimation : public Component {
  NR_COMPONENT(LinhCamKiemAnimation, Component)

 public:
  static void Reflect(TypeBuilder<LinhCamKiemAnimation>& t);
  Ref<LinhCamKiem> mainScript;
  void Chem();
};

}  // namespace nr
