/*
 * Start hands the wait to the scene as a delayed Destroy, so nothing is counted here.
 */
#include "effects/AutoDestruc.h"

#include "platform/core/Scene.h"

namespace nr {

void AutoDestruc::Reflect(TypeBuilder<AutoDestruc>&) {}

void AutoDestruc::Start() { scene().Destroy(&gameObject(), kSeconds); }

}  // namespace nr
