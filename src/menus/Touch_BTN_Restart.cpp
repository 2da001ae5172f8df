/*
 * Restarts the running scene by loading its own build index, and binds the click sound.
 */
#include "menus/Touch_BTN_Restart.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"

namespace nr {

void Touch_BTN_Restart::Reflect(TypeBuilder<Touch_BTN_Restart>& t) {
  t.Field("ClickSound", &Touch_BTN_Restart::ClickSound);
}

void Touch_BTN_Restart::Act() { LoadScene(scene().buildIndex()); }

}  // namespace nr
