/*
 * Scales the speed by each frame's DeltaTime, so the turn rate does not depend on frame rate.
 */
#include "effects/AutoRotator.h"

#include "platform/core/Runtime.h"

namespace nr {

void AutoRotator::Reflect(TypeBuilder<AutoRotator>& t) { t.Field("RotationSpeed", &AutoRotator::RotationSpeed); }

void AutoRotator::Update() { transform().Rotate(RotationSpeed * runtime().DeltaTime()); }

}  // namespace nr
