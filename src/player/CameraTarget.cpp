/*
 * A pure marker without state, so Reflect registers no fields.
 */
#include "player/CameraTarget.h"

namespace nr {

void CameraTarget::Reflect(TypeBuilder<CameraTarget>&) {}

}  // namespace nr
