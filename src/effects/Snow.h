#pragma once
// A snowfall that never stops: whenever its particle system is not playing (a cycle ran out, or
// something stopped it) it is started again, emitting.
#include "platform/core/Component.h"

namespace nr {

class ParticleSystem;

class Snow : public Component {
  NR_COMPONENT(Snow, Component)

 public:
  static void Reflect(TypeBuilder<Snow>& t);

  Ref<ParticleSystem> snow;

  void Update() override;
};

}  // namespace nr
