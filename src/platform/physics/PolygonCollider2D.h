#pragma once
// A polygon outline (`points`, either winding, relative to the offset). Concave outlines are split
// into convex parts; an outline that crosses itself or encloses no area creates no shape and logs
// an error.
#include <vector>

#include "platform/physics/Collider2D.h"

namespace nr {

class PolygonCollider2D : public Collider2D {
  NR_COMPONENT(PolygonCollider2D, Collider2D)

 public:
  static void Reflect(TypeBuilder<PolygonCollider2D>& t);
  PolygonCollider2D() = default;

  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  bool BuildShapes(FixtureBuilder& b) const override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace nr
