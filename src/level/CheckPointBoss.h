#pragma once
// The checkpoint in front of the boss arena: the first time the hero walks through it, the boss
// platform and the boss health display are switched on. It fires once.
#include "platform/core/Component.h"

namespace nr {

class CheckPointBoss : public Component {
  NR_COMPONENT(CheckPointBoss, Component)

 public:
  static void Reflect(TypeBuilder<CheckPointBoss>& t);

  Ref<GameObject> bossPlatform;
  Ref<GameObject> mauBoss;
  bool action = false;

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace nr
