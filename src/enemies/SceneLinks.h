#pragma once
// What enemies, bombs and props look up in their scene: the hero with his controller, the level hub
// and the effect spawner (by their tags), and switching off every collider of a dead body.
#include "platform/core/Component.h"

namespace nr {

class EffectController;
class MainEventsLog;
class NinjaMovementScript;
class Scene;

struct HeroLinks {
  GameObject* player = nullptr;         // the object tagged "Player"
  NinjaMovementScript* script = nullptr;
  MainEventsLog* hub = nullptr;         // on the object tagged "MainEventLog"
};

HeroLinks FindHeroAndHub(const Scene& scene);
// The spawner on the object tagged "Effect", or null.
EffectController* FindEffects(const Scene& scene);
// Disables every 2D collider on `body` and its children: it no longer blocks and is no longer struck.
void DisableColliders(GameObject& body);

}  // namespace nr
