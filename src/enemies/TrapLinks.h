#pragma once
// What traps look up in their scene: the hero (tag "Player"), his controller, the level hub (tag
// "MainEventLog") and the effect spawner (tag "Effect"); and the distance gates and protections
// that several traps share.
#include "enemies/SceneLinks.h"
#include "platform/core/Math.h"

namespace nr {

class EffectController;
class GameObject;
class MainEventsLog;
class NinjaMovementScript;
class Scene;

namespace traps {

GameObject* FindPlayer(const Scene& scene);
using nr::FindEffects;  // the spawner on the object tagged "Effect", or null
MainEventsLog* FindHub(const Scene& scene);

// Whether the trap at `x` is within `range` units of the player's x (inclusive).
bool WithinX(float x, const GameObject& player, float range);

// Moves `trap` to the player's x, keeping its own height: a trap that holds him moves with him.
void FollowX(GameObject& trap, const GameObject& player);

// A shielded hero, or one dashing with the dash skill at its top level, breaks a trap unharmed.
bool BreaksFree(const NinjaMovementScript& ninja);

}  // namespace traps
}  // namespace nr
