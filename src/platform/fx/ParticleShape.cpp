/*
 * Picks birth positions and directions for the three shapes, and moves a shape to and from
 * content. Sample works in local space and leaves any world transform to its caller. Read goes key
 * by key over the existing shape, so a bad key is reported while the others still apply.
 */
#include "platform/fx/ParticleShape.h"

#include <cmath>

namespace nr {

const char* ParticleShapeTypeName(ParticleShapeType t) {
  switch (t) {
    case ParticleShapeType::Cone: return "cone";
    case ParticleShapeType::Circle: return "circle";
    case ParticleShapeType::Box: return "box";
  }
  // Reached only by a value outside the enum; the text is still one that Read accepts.
  return "cone";
}

void ParticleShape::Sample(Random& random, Vec2& position, Vec2& direction) const {
  switch (type) {
    case ParticleShapeType::Cone: {
      const float offset = random.Range(-radius, radius);
      const float a = random.Range(-angle, angle) * math::kDeg2Rad;
      position = {offset, 0};
      // At a = 0 this is (0, 1); at 90 degrees it is (-1, 0), so positive angles lean towards -x.
      direction = {-std::sin(a), std::cos(a)};  // +y turned by a
      return;
    }
    case ParticleShapeType::Circle: {
      const float a = random.Range(0.0f, 360.0f) * math::kDeg2Rad;
      // Area grows with the square of the distance, so without the root births would crowd the
      // centre. A draw of 0.25 gives half the radius.
      const float d = radius * std::sqrt(random.value());  // uniform over the area
      // Taken from the angle and not from the position, so it has unit length even for a birth at
      // the centre.
      direction = {std::cos(a), std::sin(a)};
      position = direction * d;
      return;
    }
    case ParticleShapeType::Box: {
      const float x = random.Range(-box.x / 2, box.x / 2);
      const float y = random.Range(-box.y / 2, box.y / 2);
      position = {x, y};
      direction = {0, 1};
      return;
    }
  }
}

Json FieldCodec<ParticleShape>::Write(const ParticleShape& s) {
  // All four settings are written whatever the type, so those the current type does not use
  // survive a round trip.
  return Json{{"type", ParticleShapeTypeName(s.type)},
              {"angle", s.angle},
              {"radius", s.radius},
              {"box", FieldCodec<Vec2>::Write(s.box)}};
}

void FieldCodec<ParticleShape>::Read(const Json& j, ParticleShape& s, FieldReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Problem("expected a shape {\"type\": \"cone\"|\"circle\"|\"box\", ...}, got " + j.dump());
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "type") {
      // A type that is not a string is reported just like an unknown name, and the old type stays.
      const std::string t = it->is_string() ? it->get<std::string>() : std::string();
      if (t == "cone") s.type = ParticleShapeType::Cone;
      else if (t == "circle") s.type = ParticleShapeType::Circle;
      else if (t == "box") s.type = ParticleShapeType::Box;
      else ctx.Problem("shape type must be \"cone\", \"circle\" or \"box\", got " + it->dump());
    } else if (key == "angle" || key == "radius") {
      if (!it->is_number()) {
        ctx.Problem("shape " + key + ": expected a number, got " + it->dump());
        continue;
      }
      (key == "angle" ? s.angle : s.radius) = it->get<float>();
    } else if (key == "box") {
      FieldCodec<Vec2>::Read(*it, s.box, ctx);
    } else {
      ctx.Problem("shape: unknown key \"" + key + "\"");
    }
  }
}

}  // namespace nr
