/*
 * Sorts contact normals into ground and ceiling and measures the angles used for steering, without
 * keeping any state.
 */
#include "player/ContactNormals.h"

#include <cmath>

namespace nr {

namespace {
constexpr float kCeilingMaxY = 0.1f;
constexpr float kCeilingMaxXSquared = 0.7225f;  // 0.85²
}  // namespace

bool ContactNormals::IsGround(Vec2 n, const GroundBox& b) {
  return n.x >= b.xMin && n.x <= b.xMax && n.y >= b.yMin && n.y <= b.yMax;
}

bool ContactNormals::IsGroundLike(Vec2 n, const GroundBox& b) {
  // The unit normal (0.8, 0.6) fails IsGround on x but passes here on y.
  return (n.x >= b.xMin && n.x <= b.xMax) || (n.y >= b.yMin && n.y <= b.yMax);
}

// For a unit normal, |x| < 0.85 means |y| > 0.52, so the y test only has to tell down from up.
bool ContactNormals::IsCeiling(Vec2 n) { return n.y < kCeilingMaxY && n.x * n.x < kCeilingMaxXSquared; }

float ContactNormals::Angle(Vec2 a, Vec2 b) {
  const float len = a.Length() * b.Length();
  // A zero vector has no direction; 0 is returned instead of dividing by zero.
  if (len < 1e-12f) return 0;
  return std::acos(math::Clamp(Vec2::Dot(a, b) / len, -1.0f, 1.0f)) * math::kRad2Deg;
}

float ContactNormals::SteeringAngle(Vec2 n, Vec2 v) {
  float a = Angle(n, v);
  const Vec2 u = v.Normalized();
  // With n = (0, 1) and v leaning 30 degrees left, u.x is -0.5, so the result is -30: a clockwise
  // turn.
  if (n.x > u.x) a = -a;
  if (u.y < -n.y) a = -a;
  return a;
}

float ContactNormals::Tilt(Vec2 up) {
  const float a = Angle({0, 1}, up);
  return up.x < 0 ? -a : a;
}

}  // namespace nr
