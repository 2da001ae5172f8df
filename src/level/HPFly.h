#pragma once
// A trigger that releases the orb-carrying flying dragon: the first time the hero crosses it, it
// switches its collider off and the dragon on.
#include "platform/core/Component.h"

namespace nr {

class HPFly : public Component {
  NR_COMPONENT(HPFly, Component)

 public:
  static void Reflect(TypeBuilder<HPFly>& t);
  Ref<GameObject> Dragon;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace nr
