#include "effects/EffectController.h"

namespace nr {

void EffectController::Reflect(TypeBuilder<EffectController>&) {}

}  // namespace nr
