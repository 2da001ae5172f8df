#pragma once
// The three life icons of the HUD; each lost life removes one.
#include "platform/core/Component.h"

namespace nr {

class Life : public Component {
  NR_COMPONENT(Life, Component)

 public:
  static void Reflect(TypeBuilder<Life>& t);

  Ref<GameObject> Life3;
  Ref<GameObject> Life2;
  Ref<GameObject> Life1;

  // Removes Life2 for 1, Life3 for 2 and Life1 for anything else.
  void LifeDown(int i);
};

}  // namespace nr
