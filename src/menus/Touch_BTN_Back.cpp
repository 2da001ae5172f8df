/*
 * Binds the click sound and mainEventScript to their field names; Act in the header does the
 * leaving.
 */
#include "menus/Touch_BTN_Back.h"

#include "level/MainEventsLog.h"
#include "platform/audio/AudioSource.h"

namespace nr {

void Touch_BTN_Back::Reflect(TypeBuilder<Touch_BTN_Back>& t) {
  t.Field("ClickSound", &Touch_BTN_Back::ClickSound).Field("mainEventScript", &Touch_BTN_Back::mainEventScript);
}

}  // namespace nr
