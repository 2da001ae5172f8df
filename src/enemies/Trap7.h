#pragma once
// A fire vent. The clip's "Trap7PlaySound" event, when the hero is within 20 units, roars and
// blows the flames (TiaLua) up from the vent at Up; farther away it only stops the roar. The clip
// switches the vent's fire-tagged part on and off with the flames.
#include "platform/core/Component.h"

namespace nr {

class AudioSource;
class ParticleSystem;

class Trap7 : public Component {
  NR_COMPONENT(Trap7, Component)

 public:
  static void Reflect(TypeBuilder<Trap7>& t);

  static constexpr float kReach = 20;

  Ref<AudioSource> trap7AudioSource;
  Ref<ParticleSystem> TiaLua;
  Ref<GameObject> Up;
  Ref<GameObject> player;

  void Trap7PlaySound();

  void Start() override;
};

}  // namespace nr
