#pragma once
// What the level's landmarks (checkpoints, gates, kill zones) share: recognising the hero in a
// contact, finding the level hub, and planting a copy of a named template.
#include <string>

namespace nr {

class Collider2D;
class Component;
class GameObject;
class MainEventsLog;
class Prefab;
class Scene;
class Transform;
struct Collision2D;

// The hero is whatever carries the tag "Player".
inline constexpr const char* kPlayerTag = "Player";

bool IsPlayer(const Collider2D& other);
bool IsPlayer(const Collision2D& contact);

// The hub of the level (the object tagged "MainEventLog"), or null.
MainEventsLog* FindHub(const Scene& scene);

// Builds one copy of `prefab` under `parent` in the scene of `owner`. A missing template (or a
// game built without its component types) logs one error naming `name` and gives null.
GameObject* InstantiateTemplate(Component& owner, const Prefab* prefab, const std::string& name, Transform* parent);

}  // namespace nr
