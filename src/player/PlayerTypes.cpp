#include "player/PlayerTypes.h"

#include "platform/core/TypeRegistry.h"

namespace nr {

void RegisterPlayerTypes(TypeRegistry& types) {
  (void)types;
}

}  // namespace nr
