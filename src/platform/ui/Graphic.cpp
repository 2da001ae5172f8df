/*
 * Tests pointers by carrying them into the rectangle's local space, so rotated and scaled graphics
 * work too, and combines the colour factors for drawing.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace nr {

void Graphic::Awake() { rectTransform(); }

bool Graphic::Raycast(Vec2 screenPoint) const {
  const auto* rt = GetComponent<RectTransform>();
  if (!rt) return false;
  const Affine2& m = transform().localToWorld();
  // Written as a negation so that a NaN determinant is also rejected before inverting.
  if (!(std::fabs(m.a * m.d - m.b * m.c) > 1e-12f)) return false;  // collapsed to a line or a point
  return rt->rect().Contains(m.Inverse().Apply(screenPoint));
}

Color Graphic::DrawColor(float alpha) const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * alpha};
}

}  // namespace nr
