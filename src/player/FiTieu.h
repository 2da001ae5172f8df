#pragma once
// The shuriken: the first thing its ray meets stops it. That thing gets "Hit" with the point
// struck (unless it is a pushable "PL" prop, which is pushed when it has a body, or carries no
// weapon tag) and the splash of its surface.
#include "player/Shuriken.h"

namespace nr {

class FiTieu : public Shuriken {
  NR_COMPONENT(FiTieu, Shuriken)

 public:
  static void Reflect(TypeBuilder<FiTieu>&) {}
  bool Strike(const RaycastHit2D& hit) override;
};

}  // namespace nr
