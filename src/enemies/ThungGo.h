#pragma once
// The breakable barrel: a container whose dash and blast splinters are the spawner's `ToeThungGo`.
#include "enemies/BreakableContainer.h"

namespace nr {

class ThungGo : public BreakableContainer {
  NR_COMPONENT(ThungGo, BreakableContainer)

 public:
  static void Reflect(TypeBuilder<ThungGo>&) {}

 protected:
  void Splinter(EffectController& fx, Vec2 at) override;
};

}  // namespace nr
