#include "enemies/EnemyTypes.h"

#include "platform/core/TypeRegistry.h"

namespace nr {

void RegisterEnemyTypes(TypeRegistry& types) {
  (void)types;
}

}  // namespace nr
