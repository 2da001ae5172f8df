#pragma once
// The guide sprite a guide zone (HuongDan) shows. It needs a collider on a layer the scene's touch
// dispatcher hits: a tap on it ("OnPress_IE", also sent for a mouse press) lets the hub's
// `pausing` flag down and removes the sprite.
#include "platform/core/Component.h"

namespace nr {

class MainEventsLog;

class Guid : public Component {
  NR_COMPONENT(Guid, Component)

 public:
  static void Reflect(TypeBuilder<Guid>& t);

  Ref<MainEventsLog> mainEventLogScript;
  Ref<GameObject> guid;

  void OnPress_IE(int touch);
};

}  // namespace nr
