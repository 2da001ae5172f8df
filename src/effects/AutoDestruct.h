#pragma once
// Ends a one-shot effect once its particles have died out: each time its object is enabled it looks
// every half second at the object's own particle system and the systems below it, and when none is
// alive any more it hides the object (`Deactive`, for effects that are shown again) or removes it.
// An object without a particle system of its own is left alone.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace nr {

class ParticleSystem;

class AutoDestruct : public Component {
  NR_COMPONENT(AutoDestruct, Component)

 public:
  static void Reflect(TypeBuilder<AutoDestruct>& t);

  static constexpr float kCheckSeconds = 0.5f;

  bool Deactive = false;  // hide instead of remove

  void OnEnable() override;

 private:
  Routine CheckIfAlive();
  bool AnyAlive();
  std::vector<ParticleSystem*> systems_;  // reused by every check
};

}  // namespace nr
