#pragma once
// The shield ring: a particle effect that sits on the hero while his shield lasts. When it runs out
// the ring parks far off-screen and stops its particles, once, until the next BV.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class ParticleSystem;

class VongBaoVe : public Component {
  NR_COMPONENT(VongBaoVe, Component)

 public:
  static void Reflect(TypeBuilder<VongBaoVe>& t);

  // Where an idle ring waits, out of every view.
  static constexpr Vec3 kParking{100, 100, 0};

  float timeBV = 0;  // game time at which the ring switches off
  Ref<ParticleSystem> particle;
  Ref<GameObject> player;
  bool remove = false;  // parked since the last BV

  // Shows the ring on the hero for `t` seconds.
  void BV(float t);
  // Ends the ring at once (the hero died).
  void playerDie();

  void Start() override;
  void FixedUpdate() override;

 private:
  void FindPlayer();
};

}  // namespace nr
