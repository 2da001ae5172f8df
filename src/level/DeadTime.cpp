/*
 * Schedules a delayed removal once, in Awake.
 */
#include "level/DeadTime.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace nr {

void DeadTime::Reflect(TypeBuilder<DeadTime>& t) {
  t.Field("deadTime", &DeadTime::deadTime).Field("destroyRoot", &DeadTime::destroyRoot);
}

void DeadTime::Awake() {
  // The target is settled now: moving the object under another parent later does not change what
  // is removed.
  Transform* target = &transform();
  if (destroyRoot)
    while (target->parent()) target = target->parent();
  scene().Destroy(&target->gameObject(), deadTime);
}

}  // namespace nr
