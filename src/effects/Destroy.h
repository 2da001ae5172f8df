#pragma once
// Removes its object `lifetime` seconds of game time after the object is created (a spark, a
// falling clump of snow, a thrown-off piece).
#include "platform/core/Component.h"

namespace nr {

class Destroy : public Component {
  NR_COMPONENT(Destroy, Component)

 public:
  static void Reflect(TypeBuilder<Destroy>& t);

  float lifetime = 2;  // seconds

  void Awake() override;
};

}  // namespace nr
