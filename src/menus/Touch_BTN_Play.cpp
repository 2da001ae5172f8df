/*
 * Binds the sound that pressSound returns, under the name click.
 */
#include "menus/Touch_BTN_Play.h"

#include "platform/audio/AudioSource.h"

namespace nr {

void Touch_BTN_Play::Reflect(TypeBuilder<Touch_BTN_Play>& t) { t.Field("click", &Touch_BTN_Play::click); }

}  // namespace nr
