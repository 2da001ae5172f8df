/*
 * Offers game code static entry points to ray casts, overlap tests, gravity and layer rules, each
 * taking the scene whose world should answer. The class holds no state of its own. By default a
 * query considers all layers and leaves the treatment of triggers to the world's settings.
 */
#pragma once
// Scene-level physics helpers for game code, in the reference engine's static style:
// Physics2D::Raycast(scene(), origin, direction, distance, mask). A scene without a physics world
// hits nothing.
#include <limits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit2D.h"

namespace nr {

class Collider2D;
class Scene;

class Physics2D {
 public:
  // A ray of this length is cut to PhysicsQueries::kMaxDistance before it is cast.
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // `direction` need not have unit length: it is normalized, and `distance` alone sets the reach.
  static RaycastHit2D Raycast(const Scene& scene, Vec2 origin, Vec2 direction, float distance = kInfinity,
                              int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseSetting);
  static RaycastHit2D Linecast(const Scene& scene, Vec2 start, Vec2 end, int layerMask = kAllLayers,
                               QueryTriggers triggers = QueryTriggers::UseSetting);
  static std::vector<Collider2D*> OverlapCircleAll(const Scene& scene, Vec2 center, float radius,
                                                   int layerMask = kAllLayers);
  // Returns results.size(); the vector grows as needed, so its initial size does not limit the
  // hits.
  static int OverlapCircleNonAlloc(const Scene& scene, Vec2 center, float radius, std::vector<Collider2D*>& results,
                                   int layerMask = kAllLayers);
  static Collider2D* OverlapCircle(const Scene& scene, Vec2 center, float radius, int layerMask = kAllLayers);
  static Collider2D* OverlapPoint(const Scene& scene, Vec2 point, int layerMask = kAllLayers);

  static Vec2 gravity(const Scene& scene);
  static void SetGravity(const Scene& scene, Vec2 g);
  // The order of the two layers does not matter, and the change stays in this scene's copy of the
  // settings.
  static void IgnoreLayerCollision(const Scene& scene, int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(const Scene& scene, int layerA, int layerB);
  static void SyncTransforms(const Scene& scene);
};

}  // namespace nr
