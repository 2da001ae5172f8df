#pragma once
// A line through `points` (relative to the offset). With `loop` set the last point joins the
// first and the loop is solid on its left: wind it counter-clockwise around solid ground (merged
// tile outlines do) and bodies meet it from outside only, sliding across its corners without
// catching on seams. An open chain collides on both sides.
#include <vector>

#include "platform/physics/Collider2D.h"

namespace nr {

class EdgeCollider2D : public Collider2D {
  NR_COMPONENT(EdgeCollider2D, Collider2D)

 public:
  static void Reflect(TypeBuilder<EdgeCollider2D>& t);
  EdgeCollider2D() = default;

  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float r);

 protected:
  bool BuildShapes(FixtureBuilder& b) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
  bool loop_ = false;
  float edgeRadius_ = 0;
};

}  // namespace nr
