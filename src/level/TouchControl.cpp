/*
 * Turns finger down and up into named messages to the hero, looked up by tag whenever the cached
 * reference is empty.
 */
#include "level/TouchControl.h"

#include "platform/core/Scene.h"

namespace nr {

void TouchControl::OnPointerDown(Vec2) { Send(pressMessage); }
void TouchControl::OnPointerUp(Vec2) { Send(releaseMessage); }

void TouchControl::Send(const std::string& message) {
  if (message.empty()) return;
  if (!player_) player_ = scene().FindWithTag("Player");
  if (GameObject* p = player_.get()) p->SendMessage(message, {}, SendMessageOptions::RequireReceiver);
}

}  // namespace nr
