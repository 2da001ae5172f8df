/*
 * Stateless helpers for moving, aiming, facing and taking damage, which work on what the caller
 * passes in. The patrol functions form a pair: one picks the next goal from a position, the other
 * swaps the goal outright.
 */
#include "enemies/EnemyKit.h"

#include <vector>

#include "effects/EffectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

NinjaMovementScript* FindHero(const Scene& scene) {
  GameObject* go = scene.FindWithTag("Player");
  return go ? go->GetComponent<NinjaMovementScript>() : nullptr;
}

Vec3 StepToward(Vec3 from, Vec3 to, float maxStep) {
  const Vec3 d = to - from;
  const float len = d.Length();
  // The zero test keeps the division below from running when both points coincide and `maxStep` is
  // negative. Otherwise, going from (0,0,0) to (3,4,0) with a step of 1 scales by 1/5 and gives
  // (0.6,0.8,0).
  if (len <= maxStep || len == 0) return to;
  return from + d * (maxStep / len);
}

void FaceSprite(GameObject& sprite, Vec3 originalScale, bool right) {
  Transform& t = sprite.transform();
  t.SetLocalScale({right ? originalScale.x : -originalScale.x, t.localScale().y, 1});
}

bool InWatchBand(Vec2 hero, const GameObject* outL, const GameObject* outR, float maxY) {
  return outL && outR && hero.x > outL->transform().position().x && hero.x < outR->transform().position().x &&
         hero.y < maxY;
}

// Both borders must exist, as they are read at once; `goal` may be null and then counts as neither
// border. With borders at 0 and 10 and no border as goal, x = 12 gives left, while x = 4 follows
// the facing.
GameObject* NextPatrolGoal(GameObject* goal, GameObject* left, GameObject* right, float x, bool facingRight) {
  const float lx = left->transform().position().x, rx = right->transform().position().x;
  if (goal == left && x <= lx) return right;
  if (goal == right && x >= rx) return left;
  if (goal != left && goal != right) return x <= lx ? right : x >= rx ? left : (facingRight ? right : left);
  return goal;
}

void ReversePatrolGoal(Ref<GameObject>& goal, const Ref<GameObject>& left, const Ref<GameObject>& right) {
  // The `else` matters: without it a goal just swapped to the right would be swapped straight
  // back.
  if (goal == left) goal = right;
  else if (goal == right) goal = left;
}

void StepAlongX(Transform& t, float x, float maxStep) {
  const Vec3 here = t.position();
  t.SetPosition({math::MoveTowards(here.x, x, maxStep), here.y, here.z});
}

RaycastHit2D SolidRay(const Scene& scene, Vec2 origin, Vec2 dir, float distance, int layerMask) {
  return Physics2D::Raycast(scene, origin, dir, distance, layerMask, QueryTriggers::Ignore);
}

bool HitsPlayer(const RaycastHit2D& hit) { return hit.collider && hit.collider->gameObject().CompareTag("Player"); }

BlowResult TakeBlow(Component& enemy, int crit, int rolls, int& hp) {
  // With `crit` 4 and `rolls` 100, the draws 0 to 4 kill, five in a hundred; a `crit` of 0 still
  // kills on a draw of 0.
  if (crit >= enemy.runtime().random().Range(0, rolls)) return BlowResult::Critical;
  if (hp < 2) return BlowResult::Fatal;
  --hp;
  return BlowResult::Wounded;
}

}  // namespace nr
