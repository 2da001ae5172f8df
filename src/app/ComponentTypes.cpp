#include "app/ComponentTypes.h"

#include "platform/core/TypeRegistry.h"

namespace nr::app {

void RegisterComponentTypes(TypeRegistry& types) {
  (void)types;
}

}  // namespace nr::app
