/*
 * Forwards each scene-level call to the scene's PhysicsWorld, found anew every time, so nothing is
 * cached between calls. When the scene has no world, queries return an empty result and setters do
 * nothing. Syncing moved transforms and filtering hits happen behind the world's methods.
 */
#include "platform/physics/Physics2D.h"

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace nr {

RaycastHit2D Physics2D::Raycast(const Scene& scene, Vec2 origin, Vec2 direction, float distance, int layerMask,
                                QueryTriggers triggers) {
  // The scene is const but its world is not: a query may first sync moved transforms and rebuild
  // changed shapes.
  PhysicsWorld* w = PhysicsWorld::Find(scene);
  return w ? w->Raycast(origin, direction, distance, layerMask, triggers) : RaycastHit2D{};
}

RaycastHit2D Physics2D::Linecast(const Scene& scene, Vec2 start, Vec2 end, int layerMask, QueryTriggers triggers) {
  PhysicsWorld* w = PhysicsWorld::Find(scene);
  return w ? w->Linecast(start, end, layerMask, triggers) : RaycastHit2D{};
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Scene& scene, Vec2 center, float radius, int layerMask) {
  PhysicsWorld* w = PhysicsWorld::Find(scene);
  return w ? w->OverlapCircleAll(center, radius, layerMask) : std::vector<Collider2D*>{};
}

int Physics2D::OverlapCircleNonAlloc(const Scene& scene, Vec2 center, float radius, std::vector<Collider2D*>& results,
                                     int layerMask) {
  PhysicsWorld* w = PhysicsWorld::Find(scene);
  if (!w) {
    // Cleared here as well, so a reused vector cannot keep hits from an earlier call.
    results.clear();
    return 0;
  }
  return w->OverlapCircleNonAlloc(center, radius, results, layerMask);
}

// Gives the earliest registered collider touching the circle, not the nearest, because the world
// takes the front of its ordered results.
Collider2D* Physics2D::OverlapCircle(const Scene& scene, Vec2 center, float radius, int layerMask) {
  PhysicsWorld* w = PhysicsWorld::Find(scene);
  return w ? w->OverlapCircle(center, radius, layerMask) : nullptr;
}

Collider2D* Physics2D::OverlapPoint(const Scene& scene, Vec2 point, int layerMask) {
  PhysicsWorld* w = PhysicsWorld::Find(scene);
  return w ? w->OverlapPoint(point, layerMask) : nullptr;
}

Vec2 Physics2D::gravity(const Scene& scene) {
  PhysicsWorld* w = PhysicsWorld::Find(scene);
  return w ? w->gravity() : Vec2{};
}

// The world ignores a vector that is not finite; otherwise it wakes every body so that resting
// ones feel the change.
void Physics2D::SetGravity(const Scene& scene, Vec2 g) {
  if (PhysicsWorld* w = PhysicsWorld::Find(scene)) w->SetGravity(g);
}

void Physics2D::IgnoreLayerCollision(const Scene& scene, int layerA, int layerB, bool ignore) {
  if (PhysicsWorld* w = PhysicsWorld::Find(scene)) w->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(const Scene& scene, int layerA, int layerB) {
  PhysicsWorld* w = PhysicsWorld::Find(scene);
  return w && w->GetIgnoreLayerCollision(layerA, layerB);
}

// Matters before a query when autoSyncTransforms is off, since queries then only rebuild changed
// shapes.
void Physics2D::SyncTransforms(const Scene& scene) {
  if (PhysicsWorld* w = PhysicsWorld::Find(scene)) w->SyncTransforms();
}

}  // namespace nr
