/*
 * Update advances the angle and derives the width from the scale saved in Start, so rounding
 * errors do not build up in the scale.
 */
#include "effects/RotateObject.h"

#include <cmath>

#include "platform/core/Runtime.h"

namespace nr {

void RotateObject::Reflect(TypeBuilder<RotateObject>& t) {
  t.Field("rotate", &RotateObject::rotate).Field("angle", &RotateObject::angle);
}

void RotateObject::Start() {
  // Overrides a false value loaded from content; only a later change can stop the turn.
  rotate = true;
  baseScaleX_ = transform().localScale().x;
}

void RotateObject::Update() {
  if (!rotate) return;
  angle = std::fmod(angle + kDegreesPerSecond * runtime().DeltaTime(), 360.0f);
  Vec3 s = transform().localScale();
  // At 60 degrees the width is half of baseScaleX_, at 180 its negative, which mirrors the object.
  s.x = baseScaleX_ * std::cos(angle * 3.14159265f / 180.0f);
  transform().SetLocalScale(s);
}

}  // namespace nr
