#pragma once
// Hides its object once it has been shown for longer than `timeout` seconds of game time. The object
// is kept, so showing it again (a hit flash, a warning sign) starts a new count; `SetTimeOut` and
// `ResetTime` let its owner change the wait and restart it.
#include "platform/core/Component.h"

namespace nr {

class DestroySelf : public Component {
  NR_COMPONENT(DestroySelf, Component)

 public:
  static void Reflect(TypeBuilder<DestroySelf>& t);

  float timeout = 0.5f;  // seconds
  float time = 0;        // seconds counted so far

  void SetTimeOut(float t) { timeout = t; }
  void ResetTime() { time = 0; }
  void Update() override;
};

}  // namespace nr
