/*
 * Update sums DeltaTime and hides the object when the sum passes timeout; a sum equal to it still
 * waits.
 */
#include "effects/DestroySelf.h"

#include "platform/core/Runtime.h"

namespace nr {

void DestroySelf::Reflect(TypeBuilder<DestroySelf>& t) {
  t.Field("timeout", &DestroySelf::timeout)
      .Field("time", &DestroySelf::time)
      .Method("SetTimeOut", &DestroySelf::SetTimeOut)
      .Method("ResetTime", &DestroySelf::ResetTime);
}

void DestroySelf::Update() {
  time += runtime().DeltaTime();
  if (time <= timeout) return;
  // Cleared before hiding, so the next showing gets a full count.
  time = 0;
  gameObject().SetActive(false);
}

}  // namespace nr
