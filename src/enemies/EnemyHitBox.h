#pragma once
// A solid hit box on an enemy's child, on a layer that does not push the hero: the weapons strike
// it and it passes their damage messages on to the enemy (`enemy`, by default its parent).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class EnemyHitBox : public Component {
  NR_COMPONENT(EnemyHitBox, Component)

 public:
  static void Reflect(TypeBuilder<EnemyHitBox>& t);

  Ref<GameObject> enemy;

  void Start() override;
  void Hit(Vec2 p) { Pass("Hit", p); }
  void Hit2(Vec2 p) { Pass("Hit2", p); }
  void DashOver() { Pass("DashOver"); }
  void Exp() { Pass("Exp"); }

 private:
  void Pass(const char* message, Vec2 p);
  void Pass(const char* message);
};

}  // namespace nr
