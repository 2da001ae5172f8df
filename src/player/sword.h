#pragma once
// The sword's hit box on the hero: a trigger collider that the strike brings into play. Whatever
// enters it is struck at its own position: enemies get "Hit2" and blood, walls, metal, traps, wood,
// barrels, porcelain and insects get "Hit" and their splash, anything else is left alone.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class EffectController;

class sword : public Component {
  NR_COMPONENT(sword, Component)

 public:
  static void Reflect(TypeBuilder<sword>& t);

  Vec2 vec{};  // where the last hit landed
  Ref<EffectController> effectScript;

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace nr
