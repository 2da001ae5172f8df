#pragma once
// How the hero reads a contact normal (pointing from the surface toward him) and the signed angles
// his controller steers the body by. Angles are in degrees.
#include "platform/core/Math.h"

namespace nr {

// The box of normals that counts as standing ground.
struct GroundBox {
  float xMin = -0.75f, xMax = 0.75f, yMin = 0.5f, yMax = 1.0f;
};

class ContactNormals {
 public:
  // Ground: inside the box on both axes.
  static bool IsGround(Vec2 n, const GroundBox& box);
  // Ground-like while already standing or clinging: inside the box on either axis.
  static bool IsGroundLike(Vec2 n, const GroundBox& box);
  // A surface above: the normal points down enough and is not too steep (|x| < 0.85).
  static bool IsCeiling(Vec2 n);

  // Unsigned angle between two directions, 0..180.
  static float Angle(Vec2 a, Vec2 b);
  // The angle between the normal n and the direction v, signed so that the torque it gives turns v
  // onto n: negated when n lies right of v, negated again when v points against n vertically.
  static float SteeringAngle(Vec2 n, Vec2 v);
  // Tilt of an up direction from world up, negative when it leans left.
  static float Tilt(Vec2 up);
};

}  // namespace nr
