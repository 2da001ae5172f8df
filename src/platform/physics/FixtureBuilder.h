#pragma once
// Turns a collider's shapes into Box2D fixtures on a body. Shapes are given in the collider's own
// space; `toBody` maps them into the body's frame (the collider's offset from the body, its
// rotation and its lossy scale, a mirroring scale included). Every shape is validated before it
// reaches Box2D, whose own checks abort the program, so bad geometry becomes a reported problem.
#include <box2d/box2d.h>

#include <span>
#include <string>
#include <vector>

#include "platform/core/Transform.h"

namespace nr {

class Collider2D;

class FixtureBuilder {
 public:
  FixtureBuilder(b2Body& body, const Affine2& toBody, const b2FixtureDef& base, std::vector<b2Fixture*>& out);

  Vec2 Map(Vec2 local) const { return toBody_.Apply(local); }
  // A length in collider space scaled by the larger of the two axis scales.
  float MapLength(float r) const;
  // True when the mapping mirrors (negative determinant): windings reverse.
  bool mirrored() const { return toBody_.a * toBody_.d - toBody_.b * toBody_.c < 0; }

  // Points in body space. A convex polygon of up to 8 corners (any winding; near-duplicate corners
  // are welded); `radius` rounds its corners.
  bool AddPolygon(std::span<const Vec2> points, float radius);
  bool AddCircle(Vec2 center, float radius);
  // A one-sided chain: solid on the left of its direction of travel, so a counter-clockwise loop
  // collides from outside. An open chain collides on its right side only; see EdgeCollider2D.
  bool AddChain(std::span<const Vec2> points, bool loop, float radius);

  // Records why a shape could not be built (the first reason is kept) and returns false.
  bool Reject(std::string problem);
  const std::string& problem() const { return problem_; }
  int added() const { return added_; }

 private:
  b2Fixture* Create(const b2Shape& shape);

  b2Body& body_;
  Affine2 toBody_;
  b2FixtureDef def_;
  std::vector<b2Fixture*>& out_;
  std::string problem_;
  int added_ = 0;
};

}  // namespace nr
