#pragma once
// The tripwire of a drop trap: the hero entering its trigger switches mainTrap on (the falling or
// rolling pieces, when set) and the tripwire is removed 5 s later.
#include "platform/core/Component.h"

namespace nr {

class Trap2 : public Component {
  NR_COMPONENT(Trap2, Component)

 public:
  static void Reflect(TypeBuilder<Trap2>& t) { t.Field("mainTrap", &Trap2::mainTrap); }

  static constexpr float kRemoveDelay = 5;

  Ref<GameObject> mainTrap;

  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  bool sprung_ = false;
};

}  // namespace nr
