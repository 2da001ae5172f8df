#pragma once
// A falling or rolling piece of a drop trap. When it reaches something tagged "KillZone" it turns
// into a trigger and falls through, its sound stops, and it is removed a second later.
#include "platform/core/Component.h"

namespace nr {

class AudioSource;

class Trap2Childrent : public Component {
  NR_COMPONENT(Trap2Childrent, Component)

 public:
  static void Reflect(TypeBuilder<Trap2Childrent>& t) { t.Field("trap2Sound", &Trap2Childrent::trap2Sound); }

  static constexpr float kRemoveDelay = 1;

  Ref<AudioSource> trap2Sound;

  void OnCollisionEnter2D(const Collision2D& c) override;
};

}  // namespace nr
