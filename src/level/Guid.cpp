/*
 * Ends a guide on a tap: the handler lowers the hub's pause flag and then destroys the sprite, and
 * an unset reference skips only its own step.
 */
#include "level/Guid.h"

#include "level/MainEventsLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace nr {

void Guid::Reflect(TypeBuilder<Guid>& t) {
  t.Field("mainEventLogScript", &Guid::mainEventLogScript)
      .Field("guid", &Guid::guid)
      .Method("OnPress_IE", &Guid::OnPress_IE);
}

void Guid::OnPress_IE(int /*touch*/) {
  if (MainEventsLog* hub = mainEventLogScript.get()) hub->pausing = false;
  if (GameObject* sprite = guid.get()) scene().Destroy(sprite);
}

}  // namespace nr
