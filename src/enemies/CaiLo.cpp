/*
 * Overrides the base class's splinter hook, which runs before the break.
 */
#include "enemies/CaiLo.h"

#include "effects/EffectController.h"

namespace nr {

void CaiLo::Splinter(EffectController& fx, Vec2 at) { fx.ToeSu(at); }

}  // namespace nr
