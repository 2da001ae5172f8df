#include "enemies/EnemyTypes.h"

#include "enemies/MovingPlatform.h"
#include "platform/core/TypeRegistry.h"

namespace nr {

void RegisterEnemyTypes(TypeRegistry& types) {
  (void)types;
  types.Add<MovingPlatform>();
}

}  // namespace nr
