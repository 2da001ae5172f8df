#include "level/LevelTypes.h"

#include "level/MainEventsLog.h"
#include "platform/core/TypeRegistry.h"

namespace nr {

void RegisterLevelTypes(TypeRegistry& types) {
  (void)types;
  types.Add<MainEventsLog>();
}

}  // namespace nr
