#pragma once
// Conversions between engine math types and Box2D's. Internal to the physics module.
#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/Math.h"

namespace nr {

class Collider2D;
class Rigidbody2D;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 ToVec2(const b2Vec2& v) { return {v.x, v.y}; }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Fixtures carry their collider, bodies their Rigidbody2D (null for a static collider's own body).
// (Box2D offers only non-const access to user data.)
inline Collider2D* ColliderOf(const b2Fixture* f) {
  return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}
inline Rigidbody2D* RigidbodyOf(const b2Body* b) {
  return b ? reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(b)->GetUserData().pointer) : nullptr;
}

}  // namespace nr
