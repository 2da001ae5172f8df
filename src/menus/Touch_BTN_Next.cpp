/*
 * Binds nextLevel, the scene name that Act hands to LoadScene.
 */
#include "menus/Touch_BTN_Next.h"

namespace nr {

void Touch_BTN_Next::Reflect(TypeBuilder<Touch_BTN_Next>& t) { t.Field("nextLevel", &Touch_BTN_Next::nextLevel); }

}  // namespace nr
