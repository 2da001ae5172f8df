/*
 * Ends the pause by lowering two flags on the level hub, so mainScript has to be set before Act
 * runs.
 */
#include "menus/Touch_BTN_Resume.h"

#include "level/MainEventsLog.h"
#include "platform/audio/AudioSource.h"

namespace nr {

void Touch_BTN_Resume::Reflect(TypeBuilder<Touch_BTN_Resume>& t) {
  t.Field("ClickSound", &Touch_BTN_Resume::ClickSound).Field("mainScript", &Touch_BTN_Resume::mainScript);
}

void Touch_BTN_Resume::Act() {
  MainEventsLog& hub = *mainScript;
  hub.pausing = false;
  hub.AdShow = false;
}

}  // namespace nr
