#pragma once
// A black hole: every body staying in its circular trigger is pulled toward the centre with a force
// that grows with the square of its distance. The hero is pulled with GRAVITY_PULL, anything else
// with a fixed pull; the hero also shrinks a little every step he stays inside, and once he has
// shrunk to the smallest size he dies by the black hole, every step until his death restores him.
#include "platform/core/Component.h"

namespace nr {

class NinjaMovementScript;

class Gravity : public Component {
  NR_COMPONENT(Gravity, Component)

 public:
  static void Reflect(TypeBuilder<Gravity>& t);

  static constexpr float kLoosePull = 1000;    // pull on every body but the hero
  static constexpr float kShrinkPerStep = 0.01f;
  static constexpr float kSmallestScale = 0.01f;  // below this the hero is gone

  Ref<NinjaMovementScript> PlayerScript;  // the hero's controller, found by the tag "Player"
  float GRAVITY_PULL = 1000;
  // Shared by every black hole: the trigger radius of the one created last.
  static float m_GravityRadius;

  void Awake() override;
  void Start() override;
  void OnTriggerStay2D(Collider2D& other) override;
};

}  // namespace nr
