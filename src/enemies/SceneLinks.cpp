/*
 * Finds shared scene objects by tag and hands back their components, leaving a null wherever the
 * object or component is absent, so callers must test each result.
 */
#include "enemies/SceneLinks.h"

#include <vector>

#include "effects/EffectController.h"
#include "level/MainEventsLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

HeroLinks FindHeroAndHub(const Scene& scene) {
  HeroLinks links;
  // The assignment inside the condition is intended: the script is looked up only once a player is
  // found.
  if ((links.player = scene.FindWithTag("Player"))) links.script = links.player->GetComponent<NinjaMovementScript>();
  if (GameObject* hub = scene.FindWithTag("MainEventLog")) links.hub = hub->GetComponent<MainEventsLog>();
  return links;
}

EffectController* FindEffects(const Scene& scene) {
  GameObject* fx = scene.FindWithTag("Effect");
  return fx ? fx->GetComponent<EffectController>() : nullptr;
}

// Only the colliders go off; the objects themselves stay active.
void DisableColliders(GameObject& body) {
  std::vector<Collider2D*> colliders;
  body.GetComponentsInChildren(colliders, true);
  for (Collider2D* c : colliders) c->SetEnabled(false);
}

}  // namespace nr
