#pragma once
// The first collider a ray or line cast met. Tests as false when nothing was hit.
#include "platform/core/Math.h"

namespace nr {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // the collider's body, or null for static geometry
  Vec2 point{};                      // where the ray met the surface (the origin when it started inside)
  Vec2 normal{};                     // surface normal at the point (against the ray when it started inside)
  float distance = 0;                // from the origin to the point
  float fraction = 0;                // distance as a fraction of the cast's length

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace nr
