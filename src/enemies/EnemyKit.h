#pragma once
// Small helpers the enemies share (beside SceneLinks.h): finding the hero's controller, stepping
// toward a point, facing a mirrored sprite, the solid rays they shoot with and the critical roll.
#include "enemies/SceneLinks.h"  // FindEffects, DisableColliders
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

namespace nr {

class Component;
class EffectController;
class GameObject;
class NinjaMovementScript;
class Scene;
class Transform;

// The hero's controller (the object tagged "Player"), or null.
NinjaMovementScript* FindHero(const Scene& scene);

// From `from` toward `to` by at most `maxStep`, landing on `to` when it is that close.
Vec3 StepToward(Vec3 from, Vec3 to, float maxStep);

// Mirrors `sprite` to face right (scale x = +original) or left (-original); y kept, z = 1.
void FaceSprite(GameObject& sprite, Vec3 originalScale, bool right);

// The walkers' watch and patrol (the foot soldiers and the boss):
// the hero inside the watch band, strictly between the outer borders and below `maxY`;
bool InWatchBand(Vec2 hero, const GameObject* outL, const GameObject* outR, float maxY);
// the patrol's next goal between the inner borders: the other end once `x` has reached the goal's,
// and the end ahead (by the facing) when the goal is neither border;
GameObject* NextPatrolGoal(GameObject* goal, GameObject* left, GameObject* right, float x, bool facingRight);
// the patrol turned back: a goal on one inner border swaps to the other;
void ReversePatrolGoal(Ref<GameObject>& goal, const Ref<GameObject>& left, const Ref<GameObject>& right);
// a step along x toward `x` by at most `maxStep`, y and z kept.
void StepAlongX(Transform& t, float x, float maxStep);

// A ray that stands for a blade, a bullet or an arrow: it passes triggers.
RaycastHit2D SolidRay(const Scene& scene, Vec2 origin, Vec2 dir, float distance, int layerMask);
// The first collider met is the hero's (tagged "Player").
bool HitsPlayer(const RaycastHit2D& hit);

// What a damaging blow does under the critical-hit rule: a roll drawn from 0..rolls-1 not above
// `crit` kills at once (Critical, with the hub's critical-hit text); otherwise the last hit point
// kills (Fatal) and any other costs one (Wounded; `hp` is lowered).
enum class BlowResult { Critical, Fatal, Wounded };
BlowResult TakeBlow(Component& enemy, int crit, int rolls, int& hp);

}  // namespace nr
