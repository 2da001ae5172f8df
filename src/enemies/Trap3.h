#pragma once
// A running trap with a sound of its own (a spinning blade): its sound runs while the hero is within
// 20 units of it and stops otherwise, or when there is no hero. Its hazard-tagged parts do the harm.
#include "platform/core/Component.h"

namespace nr {

class AudioSource;

class Trap3 : public Component {
  NR_COMPONENT(Trap3, Component)

 public:
  static void Reflect(TypeBuilder<Trap3>& t) {
    t.Field("trap3AudioSource", &Trap3::trap3AudioSource).Field("player", &Trap3::player);
  }

  static constexpr float kReach = 20;

  Ref<AudioSource> trap3AudioSource;
  Ref<GameObject> player;

  void Start() override;
  void Update() override;
};

}  // namespace nr
