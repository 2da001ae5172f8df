/*
 * Schedules the removal in Awake, which reads lifetime once; later changes have no effect.
 */
#include "effects/Destroy.h"

#include "platform/core/Scene.h"

namespace nr {

void Destroy::Reflect(TypeBuilder<Destroy>& t) { t.Field("lifetime", &Destroy::lifetime); }

void Destroy::Awake() { scene().Destroy(&gameObject(), lifetime); }

}  // namespace nr
