#pragma once
// Wiring the physics module into a runtime: every scene the runtime creates gets its own
// PhysicsWorld with these settings. The component types are listed for the scene loader.
#include <vector>

#include "platform/physics/PhysicsSettings.h"

namespace nr {

class Runtime;
class TypeInfo;
class TypeRegistry;

// Registers the world with every scene created from now on (and adds one to the current scene
// when it has none yet).
void InstallPhysics(Runtime& runtime, const PhysicsSettings& settings = PhysicsSettings());

// Rigidbody2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D and EdgeCollider2D.
const std::vector<const TypeInfo*>& PhysicsComponentTypes();
// Adds those types to the scene loader's registry.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace nr
