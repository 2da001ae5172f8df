/*
 * Supplies the barrel's own splinter effect to the shared container logic.
 */
#include "enemies/ThungGo.h"

#include "effects/EffectController.h"

namespace nr {

void ThungGo::Splinter(EffectController& fx, Vec2 at) { fx.ToeThungGo(at); }

}  // namespace nr
