#pragma once
// A trigger line that wakes things: the first time the hero crosses it, every object of activeOBJ
// is sent the message "Active" (objects that do not understand it ignore it), and the line's own
// collider switches off.
#include <vector>

#include "platform/core/Component.h"

namespace nr {

class TriggerActive : public Component {
  NR_COMPONENT(TriggerActive, Component)

 public:
  static void Reflect(TypeBuilder<TriggerActive>& t);

  std::vector<Ref<GameObject>> activeOBJ;

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace nr
