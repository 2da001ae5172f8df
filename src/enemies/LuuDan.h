#pragma once
// A grenade. It explodes 5 s after it is created, or at once when its body touches anything: every
// collider within ExplorRadius hears "Exp" (an object with two colliders in the circle hears it
// twice; the hero, enemies and props each decide what a blast does to them), the effect spawner
// shows the blast, and the grenade is gone. It explodes only once.
#include "platform/core/Component.h"

namespace nr {

class LuuDan : public Component {
  NR_COMPONENT(LuuDan, Component)

 public:
  static void Reflect(TypeBuilder<LuuDan>& t);

  static constexpr float kFuseSeconds = 5;
  static constexpr float kRadius = 3;

  float ExplorRadius = kRadius;

  void Explor();

  void Start() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

 private:
  bool exploded_ = false;
};

}  // namespace nr
