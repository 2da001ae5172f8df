#pragma once
// A pair of flame jets. The clip's "Trap6PlaySound" event, when the hero is within 20 units, roars
// and spawns a flame jet (a copy of TiaLua, whose parts are tagged as fire) at each of the first two
// points of vec3, turned as the point is; each jet is removed once its flames have died. Farther
// away the event only stops the roar.
#include <vector>

#include "platform/core/Component.h"

namespace nr {

class AudioSource;

class Trap6 : public Component {
  NR_COMPONENT(Trap6, Component)

 public:
  static void Reflect(TypeBuilder<Trap6>& t);

  static constexpr float kReach = 20;
  static constexpr int kJets = 2;
  static constexpr float kDefaultJetSeconds = 1.5f;  // a jet template without flames to time it by

  Ref<AudioSource> trap6AudioSource;
  Ref<GameObject> TiaLua;
  std::vector<Ref<GameObject>> vec3;
  Ref<GameObject> player;

  void Trap6PlaySound();

  void Start() override;

 private:
  float JetSeconds() const;
};

}  // namespace nr
