/*
 * Turns a size and an edge radius into one four-cornered polygon; changing either through a setter
 * marks the shape for rebuilding.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/physics/FixtureBuilder.h"

namespace nr {

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
  t.Field("size", &BoxCollider2D::size_).Field("edgeRadius", &BoxCollider2D::edgeRadius_);
}

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  Refresh();
}

void BoxCollider2D::SetEdgeRadius(float r) {
  edgeRadius_ = r;
  Refresh();
}

bool BoxCollider2D::BuildShapes(FixtureBuilder& b) const {
  // A negative size gives the same box as a positive one: (-2, 1) has half extents 1 and 0.5.
  float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
  Vec2 o = offset();
  const Vec2 corners[4] = {b.Map(o + Vec2{-hx, -hy}), b.Map(o + Vec2{hx, -hy}), b.Map(o + Vec2{hx, hy}),
                           b.Map(o + Vec2{-hx, hy})};
  return b.AddPolygon(corners, b.MapLength(edgeRadius_));
}

}  // namespace nr
