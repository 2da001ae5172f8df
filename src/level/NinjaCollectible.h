#pragma once
// The health soul's own fade-out: the first time the hero touches it, the soul's sprite goes, its
// particles burst and the object is removed a second later.
#include "platform/core/Component.h"

namespace nr {

class MainEventsLog;
class ParticleSystem;

class NinjaCollectible : public Component {
  NR_COMPONENT(NinjaCollectible, Component)

 public:
  static void Reflect(TypeBuilder<NinjaCollectible>& t);
  static constexpr int kBurst = 10;
  static constexpr float kRemoveDelay = 1;

  bool collected = false;
  Ref<GameObject> SoulSprites;
  Ref<ParticleSystem> SoulParticles;
  Ref<MainEventsLog> MainEventsLog_script;  // kept with the soul's content; nothing reads it

  void DestroyObject();
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace nr
