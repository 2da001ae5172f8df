#pragma once
// An animation relay on a guide's drawing: its "ps" event sets the hub's `pausing` flag.
#include "platform/core/Component.h"

namespace nr {

class MainEventsLog;

class PauseAnim : public Component {
  NR_COMPONENT(PauseAnim, Component)

 public:
  static void Reflect(TypeBuilder<PauseAnim>& t);

  Ref<MainEventsLog> mainEventLogScript;

  void ps();
};

}  // namespace nr
