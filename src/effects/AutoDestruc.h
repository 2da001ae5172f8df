#pragma once
// Removes its object one second after it starts.
#include "platform/core/Component.h"

namespace nr {

class AutoDestruc : public Component {
  NR_COMPONENT(AutoDestruc, Component)

 public:
  static void Reflect(TypeBuilder<AutoDestruc>& t);

  static constexpr float kSeconds = 1.0f;

  void Start() override;
};

}  // namespace nr
