#include "effects/EffectTypes.h"

#include "platform/core/TypeRegistry.h"

namespace nr {

void RegisterEffectTypes(TypeRegistry& types) {
  (void)types;
}

}  // namespace nr
