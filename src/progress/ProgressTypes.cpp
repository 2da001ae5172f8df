/*
 * Adds LivesManager to a type registry through one free function.
 */
#include "progress/ProgressTypes.h"

#include "platform/core/TypeRegistry.h"
#include "progress/LivesManager.h"

namespace nr {

void RegisterProgressTypes(TypeRegistry& types) { types.Add<LivesManager>(); }

}  // namespace nr
