#pragma once
// An orb whose animation starts when it first lands: its own animator stays off until the first
// collision of any kind.
#include "platform/core/Component.h"

namespace nr {

class Animator;

class CucMau : public Component {
  NR_COMPONENT(CucMau, Component)

 public:
  static void Reflect(TypeBuilder<CucMau>& t);
  Ref<Animator> anim;
  bool action = false;
  void Start() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
};

}  // namespace nr
