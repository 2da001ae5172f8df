#pragma once
// Takes the bodies of objects whose step is parked (ProximityWake) out of Box2D once they rest,
// so that Box2D's walks over its bodies never meet them. Their shapes stay in the world, in world
// coordinates, on one static body shared by the world, with the same filter, trigger flag and
// collider, so that queries and moving bodies still meet them. A parked body gets its own body back
// (the same type, pose and shapes, asleep) when anything writes to it, when its object's step is
// woken, or when a moving body comes near one of its shapes.
#include <box2d/box2d.h>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace nr {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;

// A parked fixture's shape as it was on its own body, and that body's pose: queries answer from
// these, so that their results come out to the last bit as they did before the body was parked.
struct ParkedShape {
  b2Transform xf;
  b2PolygonShape poly;
  b2CircleShape circle;
  b2EdgeShape edge;
  b2Shape::Type type = b2Shape::e_polygon;
  const b2Shape& shape() const;
};

// What a query meets for a fixture: a parked fixture's shape and pose as they were on its own body,
// any other fixture's shape and its body's pose.
struct QueryShape {
  const b2Shape& shape;
  const b2Transform& xf;
  bool parked;
  bool TestPoint(b2Vec2 p) const { return shape.TestPoint(xf, p); }
};

class BodyParking {
 public:
  explicit BodyParking(PhysicsWorld& world) : world_(world) {}

  // A body that came to rest after a step: parks it when its object's step is parked.
  void Rested(Rigidbody2D& rb);
  // Gives a parked body its own body back, as it was (a no-op for any other body).
  void Restore(Rigidbody2D& rb);
  // After a step: parked shapes that a moving body came near get their own body back.
  void AfterStep();
  // The own-body shape of a fixture on the shared body, or null for every other fixture.
  const ParkedShape* Local(const b2Fixture* f) const {
    if (!lot_ || f->GetBody() != lot_) return nullptr;
    const auto it = local_.find(f);
    return it == local_.end() ? nullptr : &it->second;
  }
  // `f` as queries meet it (`parking` may be null: a world that parks nothing).
  static QueryShape ForQuery(const BodyParking* parking, const b2Fixture& f) {
    if (const ParkedShape* local = parking ? parking->Local(&f) : nullptr) return {local->shape(), local->xf, true};
    return {*f.GetShape(), f.GetBody()->GetTransform(), false};
  }

 private:
  bool CanPark(const Rigidbody2D& rb) const;

  // A fixture on its way to the shared body: its definition, its shape in world coordinates and
  // its shape as it was on its own body.
  struct Copy {
    Collider2D* c;
    b2FixtureDef def;
    ParkedShape world;
    ParkedShape local;
  };

  PhysicsWorld& world_;
  b2Body* lot_ = nullptr;
  std::vector<Copy> copies_;
  std::vector<Rigidbody2D*> meet_;
  std::unordered_map<const b2Fixture*, ParkedShape> local_;
  size_t parked_ = 0;
};

}  // namespace nr
