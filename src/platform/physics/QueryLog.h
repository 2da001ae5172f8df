#pragma once
// A record of the queries a physics world answers, in order, for a benchmark that casts the same
// queries in a bare Box2D world beside the game's. Nothing records unless a log is set
// (PhysicsWorld::SetQueryLog); the game never sets one.
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/QueryTriggers.h"

namespace nr {

struct QueryRecord {
  enum class Kind { Ray, Line, Circle, Point };
  Kind kind = Kind::Ray;
  Vec2 a{}, b{};       // a ray's origin and direction, a line's ends, a circle's or a point's centre
  float size = 0;      // a ray's distance, a circle's radius
  int layerMask = 0;
  QueryTriggers triggers = QueryTriggers::UseSetting;
};

using QueryLog = std::vector<QueryRecord>;

}  // namespace nr
