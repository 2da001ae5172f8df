/*
 * Tag checks, the hub lookup and template building for the level's landmarks, written as free
 * functions that keep no state between calls.
 */
#include "level/LandmarkContacts.h"

#include "level/MainEventsLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneJson.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"

namespace nr {

bool IsPlayer(const Collider2D& other) { return other.CompareTag(kPlayerTag); }

bool IsPlayer(const Collision2D& contact) {
  // A contact that carries no game object counts as not the hero.
  return contact.gameObject && contact.gameObject->CompareTag(kPlayerTag);
}

MainEventsLog* FindHub(const Scene& scene) {
  GameObject* go = scene.FindWithTag("MainEventLog");
  // Null covers two cases: no object has the tag, or the tagged object lacks the component.
  return go ? go->GetComponent<MainEventsLog>() : nullptr;
}

GameObject* InstantiateTemplate(Component& owner, const Prefab* prefab, const std::string& name, Transform* parent) {
  Runtime& rt = owner.runtime();
  if (!prefab) {
    // The owner's path is logged so that the object asking for the template can be found in the
    // scene.
    rt.LogError(owner.gameObject().Path() + ": no template named \"" + name + "\"");
    return nullptr;
  }
  const TypeRegistry* types = rt.GetService<TypeRegistry>();
  if (!types) {
    rt.LogError(owner.gameObject().Path() + ": cannot build the template \"" + name + "\" (no component types)");
    return nullptr;
  }
  SceneJsonLoader loader(owner.scene(), *types, rt.resources());
  return loader.InstantiatePrefab(*prefab, parent);
}

}  // namespace nr
