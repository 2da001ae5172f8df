/*
 * Gives traps their scene lookups, a distance gate and a follow step that work on x alone, and the
 * test for escaping a hold.
 */
#include "enemies/TrapLinks.h"

#include <cmath>

#include "level/MainEventsLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "player/NinjaMovementScript.h"

namespace nr::traps {

GameObject* FindPlayer(const Scene& scene) { return scene.FindWithTag("Player"); }

MainEventsLog* FindHub(const Scene& scene) {
  GameObject* hub = scene.FindWithTag("MainEventLog");
  return hub ? hub->GetComponent<MainEventsLog>() : nullptr;
}

bool WithinX(float x, const GameObject& player, float range) {
  // The absolute value treats both sides alike: a trap at 10 with range 20 reaches from -10 to 30.
  return std::fabs(x - player.transform().position().x) <= range;
}

void FollowX(GameObject& trap, const GameObject& player) {
  const Vec3 own = trap.transform().position();
  trap.transform().SetPosition({player.transform().position().x, own.y, own.z});
}

// The shield is enough alone; the dash counts only together with the top skill level.
bool BreaksFree(const NinjaMovementScript& ninja) { return ninja.BVed || (ninja.MaxSkillDash && ninja.dashing); }

}  // namespace nr::traps
