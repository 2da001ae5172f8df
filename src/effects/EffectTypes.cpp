#include "effects/EffectTypes.h"

#include "effects/EffectController.h"
#include "platform/core/TypeRegistry.h"

namespace nr {

void RegisterEffectTypes(TypeRegistry& types) {
  (void)types;
  types.Add<EffectController>();
}

}  // namespace nr
