#pragma once
// One on-screen touch button of the level HUD ("Canvas/PlayButton/Left", ...): pressing it sends
// the hero (the object tagged "Player") `pressMessage`, lifting the finger `releaseMessage`, so
// the buttons drive the same handlers as the keys. Either message may be empty.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace nr {

class TouchControl : public Component {
  NR_COMPONENT(TouchControl, Component)

 public:
  std::string pressMessage;
  std::string releaseMessage;

  static void Reflect(TypeBuilder<TouchControl>& t) {
    t.Field("pressMessage", &TouchControl::pressMessage)
        .Field("releaseMessage", &TouchControl::releaseMessage)
        .Method("OnPointerDown", &TouchControl::OnPointerDown)
        .Method("OnPointerUp", &TouchControl::OnPointerUp);
  }

  void OnPointerDown(Vec2 position);
  void OnPointerUp(Vec2 position);

 private:
  void Send(const std::string& message);
  Ref<GameObject> player_;
};

}  // namespace nr
