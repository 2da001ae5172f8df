#pragma once
// Ray casts and overlap tests against the world's colliders, filtered by layer mask. Whether
// triggers count and whether a ray starting inside a collider reports it come from the settings.
// Results with several candidates are ordered by collider creation, so runs repeat exactly.
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit2D.h"

class b2World;
class b2Fixture;

namespace nr {

class BodyParking;
class Collider2D;
struct PhysicsSettings;

class PhysicsQueries {
 public:
  // Longest ray cast; longer (or infinite) distances are cut to this.
  static constexpr float kMaxDistance = 100000.0f;

  PhysicsQueries(const b2World& world, const PhysicsSettings& settings) : world_(world), settings_(settings) {}

  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask,
                       QueryTriggers triggers = QueryTriggers::UseSetting) const;
  RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask, QueryTriggers triggers = QueryTriggers::UseSetting) const;
  // Fills `out` (cleared first) with every collider touching the circle, each once.
  void OverlapCircle(Vec2 center, float radius, int layerMask, std::vector<Collider2D*>& out) const;
  Collider2D* OverlapPoint(Vec2 point, int layerMask) const;
  // Parked shapes are met as they were on their own bodies.
  void SetParking(const BodyParking* parking) { parking_ = parking; }

 private:
  bool Accepts(const b2Fixture* f, int layerMask, QueryTriggers triggers = QueryTriggers::UseSetting) const;
  Collider2D* FirstContaining(Vec2 point, int layerMask, QueryTriggers triggers = QueryTriggers::UseSetting) const;

  const b2World& world_;
  const PhysicsSettings& settings_;
  const BodyParking* parking_ = nullptr;
  mutable std::vector<const b2Fixture*> candidates_;
};

}  // namespace nr
