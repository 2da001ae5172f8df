#pragma once
// Splits a simple polygon outline into convex pieces of at most `maxVertices` corners, the form
// Box2D's polygon shapes need. Convex outlines are fanned; concave ones are ear-clipped into
// triangles that are then merged greedily while the union stays convex.
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace nr {

class ConvexDecomposition {
 public:
  // Returns false with a one-line `problem` for outlines that cannot form a shape: fewer than
  // three distinct corners, no area, non-finite coordinates or edges that cross. Pieces are
  // counter-clockwise whatever the winding of `outline`.
  static bool Decompose(std::span<const Vec2> outline, int maxVertices, std::vector<std::vector<Vec2>>& pieces,
                        std::string& problem);

  // Positive for counter-clockwise outlines.
  static float SignedArea(std::span<const Vec2> outline);
  // True for a convex outline of either winding (collinear corners allowed).
  static bool IsConvex(std::span<const Vec2> outline);
};

}  // namespace nr
