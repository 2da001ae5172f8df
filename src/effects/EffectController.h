#pragma once
// The level's effect and sound spawner, on the object tagged "Effect": players, enemies, traps and
// projectiles ask it for splashes, bursts and short sounds at a point. This is the component they
// find and keep; its particle systems, clips and operations come with the effects themselves.
#include "platform/core/Component.h"

namespace nr {

class EffectController : public Component {
  NR_COMPONENT(EffectController, Component)

 public:
  static void Reflect(TypeBuilder<EffectController>& t);
};

}  // namespace nr
