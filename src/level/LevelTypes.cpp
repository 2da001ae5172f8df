#include "level/LevelTypes.h"

#include "platform/core/TypeRegistry.h"

namespace nr {

void RegisterLevelTypes(TypeRegistry& types) {
  (void)types;
}

}  // namespace nr
