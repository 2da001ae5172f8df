#pragma once
// A solid end-of-level marker: the first time the hero bumps into it, the level hub runs its
// ordinary finish (Finish 0). The controls are not taken away. The hub is found by tag at start
// and again at the contact if it has gone missing.
#include "platform/core/Component.h"

namespace nr {

class MainEventsLog;

class Finish : public Component {
  NR_COMPONENT(Finish, Component)

 public:
  static void Reflect(TypeBuilder<Finish>& t);

  Ref<MainEventsLog> mainEventLogScript;
  bool tg = false;

  void Start() override;
  void OnCollisionEnter2D(const Collision2D& contact) override;
};

}  // namespace nr
