#pragma once
// A thrown bomb. When it is created it lights its fuse: the effect spawner plays the hiss, and
// `timeExplor` seconds later it explodes ("Explor"): every collider within `ExplorRadius` of it
// hears "Exp" (an object with two colliders in reach hears it twice), the spawner shows the blast
// (`BoomNo`) where it stands, and the bomb is removed.
#include <vector>

#include "platform/core/Component.h"

namespace nr {

class Collider2D;

class Boom : public Component {
  NR_COMPONENT(Boom, Component)

 public:
  static void Reflect(TypeBuilder<Boom>& t);
  float ExplorRadius = 1.5f;
  float timeExplor = 2;
  void Explor();
  void Awake() override;

 private:
  bool exploded_ = false;
  std::vector<Collider2D*> reached_;
};

}  // namespace nr
