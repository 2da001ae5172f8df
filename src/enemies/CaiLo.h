#pragma once
// The breakable jar: a container whose dash and blast splinters are the spawner's `ToeSu`.
#include "enemies/BreakableContainer.h"

namespace nr {

class CaiLo : public BreakableContainer {
  NR_COMPONENT(CaiLo, BreakableContainer)

 public:
  static void Reflect(TypeBuilder<CaiLo>&) {}

 protected:
  void Splinter(EffectController& fx, Vec2 at) override;
};

}  // namespace nr
