/*
 * Turns the object exactly as AutoRotator does, with the field registered as "speed".
 */
#include "effects/RotanteZ.h"

#include "platform/core/Runtime.h"

namespace nr {

void RotanteZ::Reflect(TypeBuilder<RotanteZ>& t) { t.Field("speed", &RotanteZ::speed); }

void RotanteZ::Update() { transform().Rotate(speed * runtime().DeltaTime()); }

}  // namespace nr
