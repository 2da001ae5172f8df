/*
 * Gives scenes their PhysicsWorld and tells the scene loader which physics components exist.
 * InstallPhysics hooks scene creation and also serves a scene that is already current, while
 * RegisterPhysicsTypes feeds the shared type list to a registry.
 */
#include "platform/physics/PhysicsInstall.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TrajectoryPredictor.h"

namespace nr {

void InstallPhysics(Runtime& runtime, const PhysicsSettings& settings) {
  // `settings` is captured by copy because the installer runs later, when the caller's object may
  // be gone.
  runtime.AddSystemInstaller([settings](Scene& scene) {
    // A second world would take over the scene's transform listener, so one already present is
    // kept.
    if (!PhysicsWorld::Find(scene)) scene.AddSystem<PhysicsWorld>(scene, settings);
  });
  if (Scene* current = runtime.scene(); current && !PhysicsWorld::Find(*current))
    current->AddSystem<PhysicsWorld>(*current, settings);
}

const std::vector<const TypeInfo*>& PhysicsComponentTypes() {
  static const std::vector<const TypeInfo*> types{
      &Rigidbody2D::StaticType(),       &BoxCollider2D::StaticType(),    &CircleCollider2D::StaticType(),
      &PolygonCollider2D::StaticType(), &EdgeCollider2D::StaticType(),    &TrajectoryPredictor::StaticType(),
  };
  return types;
}

void RegisterPhysicsTypes(TypeRegistry& registry) {
  for (const TypeInfo* t : PhysicsComponentTypes()) registry.Add(*t);
}

}  // namespace nr
