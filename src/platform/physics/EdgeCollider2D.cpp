#include "platform/physics/EdgeCollider2D.h"

#include <algorithm>

#include "platform/physics/FixtureBuilder.h"

namespace nr {

void EdgeCollider2D::Reflect(TypeBuilder<EdgeCollider2D>& t) {
  t.Field("points", &EdgeCollider2D::points_).Field("loop", &EdgeCollider2D::loop_).Field("edgeRadius", &EdgeCollider2D::edgeRadius_);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Refresh();
}

void EdgeCollider2D::SetLoop(bool loop) {
  loop_ = loop;
  Refresh();
}

void EdgeCollider2D::SetEdgeRadius(float r) {
  edgeRadius_ = r;
  Refresh();
}

bool EdgeCollider2D::BuildShapes(FixtureBuilder& b) const {
  std::vector<Vec2> mapped;
  mapped.reserve(points_.size());
  for (Vec2 p : points_) mapped.push_back(b.Map(p + offset()));
  // A mirroring scale turns a counter-clockwise loop clockwise; walk it backwards to keep the
  // solid side where it was drawn.
  if (b.mirrored()) std::reverse(mapped.begin(), mapped.end());
  float radius = b.MapLength(edgeRadius_);
  if (loop_) return b.AddChain(mapped, true, radius);
  // Box2D chains are one-sided; an open line is the same chain twice, once in each direction.
  if (!b.AddChain(mapped, false, radius)) return false;
  std::reverse(mapped.begin(), mapped.end());
  return b.AddChain(mapped, false, radius);
}

}  // namespace nr
