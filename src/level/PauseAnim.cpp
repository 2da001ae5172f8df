/*
 * Passes an animation event on to the hub; with no hub linked, the event does nothing.
 */
#include "level/PauseAnim.h"

#include "level/MainEventsLog.h"

namespace nr {

void PauseAnim::Reflect(TypeBuilder<PauseAnim>& t) {
  t.Field("mainEventLogScript", &PauseAnim::mainEventLogScript).Method("ps", &PauseAnim::ps);
}

void PauseAnim::ps() {
  if (MainEventsLog* hub = mainEventLogScript.get()) hub->pausing = true;
}

}  // namespace nr
