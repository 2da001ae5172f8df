#pragma once
// A solid area that kills the hero outright: every collision with the hero calls his
// NinjaDiesKillZone, which ignores it while he is already dying or in god mode. The zone's optional
// sprite is for level editing only and is hidden at start.
#include "platform/core/Component.h"

namespace nr {

class NinjaMovementScript;
class Renderable;

class KillZone : public Component {
  NR_COMPONENT(KillZone, Component)

 public:
  static void Reflect(TypeBuilder<KillZone>& t);

  Ref<Renderable> MyMeshrenderer;
  Ref<NinjaMovementScript> NinjaScript;  // found by tag on first use

  void Start() override;
  void OnCollisionEnter2D(const Collision2D& contact) override;
};

}  // namespace nr
