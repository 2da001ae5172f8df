/*
 * Builds the collider's Box2D polygons: each point is shifted by the offset and mapped through the
 * builder, then the outline is cut into convex pieces of at most b2_maxPolygonVertices corners.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <box2d/box2d.h>

#include "platform/physics/ConvexDecomposition.h"
#include "platform/physics/FixtureBuilder.h"

namespace nr {

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) { t.Field("points", &PolygonCollider2D::points_); }

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Refresh();
}

bool PolygonCollider2D::BuildShapes(FixtureBuilder& b) const {
  std::vector<Vec2> mapped;
  mapped.reserve(points_.size());
  for (Vec2 p : points_) mapped.push_back(b.Map(p + offset()));
  std::vector<std::vector<Vec2>> pieces;
  std::string problem;
  if (!ConvexDecomposition::Decompose(mapped, b2_maxPolygonVertices, pieces, problem)) return b.Reject(problem);
  bool ok = true;
  // &= does not short-circuit, so after a refused piece the others are still added and only the
  // result turns false.
  for (const auto& piece : pieces) ok &= b.AddPolygon(piece, 0);
  return ok;
}

}  // namespace nr
