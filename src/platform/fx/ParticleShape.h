#pragma once
// Where particles are born and which way they start moving, in the system's local space:
//   cone:   along local +y, spread up to `angle` degrees either side, born on a line `radius` wide
//           either side of the origin;
//   circle: anywhere inside a circle of `radius`, moving outward from the centre;
//   box:    anywhere inside a `box` (width, height) centred on the origin, moving along local +y.
// Content writes {"type": "cone", "angle": 25, "radius": 0.1}; omitted keys keep their values.
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"

namespace nr {

enum class ParticleShapeType { Cone, Circle, Box };

struct ParticleShape {
  ParticleShapeType type = ParticleShapeType::Cone;
  float angle = 25;   // cone: half-angle of the spread, degrees
  float radius = 1;   // cone: half-width of the base; circle: radius
  Vec2 box{1, 1};     // box: size

  // One birth position and unit direction; always takes two draws from the generator.
  void Sample(Random& random, Vec2& position, Vec2& direction) const;
};

const char* ParticleShapeTypeName(ParticleShapeType t);

template <>
struct FieldCodec<ParticleShape> {
  static Json Write(const ParticleShape& s);
  static void Read(const Json& j, ParticleShape& s, FieldReadContext& ctx);
  static void Copy(const ParticleShape& s, ParticleShape& d, FieldCopyContext&) { d = s; }
};

}  // namespace nr
