#pragma once
// The golden shuriken: like FiTieu, but it sends "Hit2" and pierces enemies, metal, traps, wood,
// porcelain and insects, striking each as it passes; only walls, "PL" props and untagged things
// stop it. Barrels are nothing special to it.
#include "player/Shuriken.h"

namespace nr {

class FiTieuGolden : public Shuriken {
  NR_COMPONENT(FiTieuGolden, Shuriken)

 public:
  static void Reflect(TypeBuilder<FiTieuGolden>&) {}
  bool Strike(const RaycastHit2D& hit) override;
};

}  // namespace nr
