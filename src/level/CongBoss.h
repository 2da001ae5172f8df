#pragma once
// The boss arena's gate. It starts closed and opens when the hero walks into it. Before the fight
// (not active) it then stays open; once a trigger line has sent "Active" it shuts (animator trigger
// "Close"), and from then on every opening shuts again after TimeToClose seconds. The close
// animation ends with the event "Closed"; 2 s later TriggerOn re-arms the gate for the next touch.
#include "platform/core/Component.h"

namespace nr {

class Animator;

class CongBoss : public Component {
  NR_COMPONENT(CongBoss, Component)

 public:
  static void Reflect(TypeBuilder<CongBoss>& t);

  static constexpr float kRearmDelay = 2;

  bool open = false;
  Ref<Animator> anim;
  float TimeToClose = 0;
  bool active = false;

  void Close();
  // The close animation's end event.
  void Closed();
  void TriggerOn();
  // The boss fight has started: shut the gate.
  void Active();

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace nr
