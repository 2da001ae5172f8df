#pragma once
// JSON object trees: scenes, prefabs and the object parts of levels.
//
//   { "objects": [ { "name": "Hero", "tag": "Player", "layer": 8, "active": true,
//                    "position": [0, 1, 0], "rotation": 0, "scale": [1, 1, 1],
//                    "components": [ { "type": "Rigidbody2D", "enabled": true,
//                                      "fields": { "gravityScale": 2, "target": "Cam/Target" } } ],
//                    "children": [ ... ] },
//                  { "prefab": "Hero", "name": "Hero2", "position": [3, 1],
//                    "overrides": { "NinjaMovementScript": { "maxVelocity": 8 },
//                                   "Sprite:SpriteRenderer": { "sortingOrder": 5 } } } ] }
//
// A reference field holds the path of an object in the same file ("Canvas/Pause"); a prefab's
// references are paths within the prefab, starting at its root's name. Every problem is reported as
// ContentError "<file>: <problem>".
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Reflection.h"
#include "platform/core/Resource.h"

namespace nr {

class Scene;
class GameObject;
class Transform;
class TypeRegistry;

// A prefab: an object tree kept as JSON and built anew for every instance.
class Prefab : public Resource {
 public:
  Json root;         // the object description
  std::string file;  // for messages
};

class SceneJsonLoader {
 public:
  // Deepest nesting of objects (children, prefab instances) a file may have.
  static constexpr int kMaxObjectDepth = 64;

  SceneJsonLoader(Scene& scene, const TypeRegistry& types, ResourceCache& resources)
      : scene_(scene), types_(types), resources_(resources) {}

  // Builds every object of a scene file (a {"objects": [...]} document) under `parent` (null: roots).
  void LoadFile(const std::string& path, Transform* parent = nullptr);
  void LoadDocument(const Json& doc, const std::string& fileName, Transform* parent = nullptr);
  // Builds one prefab instance; references inside it resolve within the instance.
  GameObject* InstantiatePrefab(const Prefab& prefab, Transform* parent = nullptr);

  // Objects built from one description, so that callers (the level loader) can apply their own
  // overrides after the defaults and before references resolve.
  struct Pending {
    GameObject* object;
    Component* component;
    const FieldInfo* field;
    Json value;
    GameObject* scopeRoot;  // null: paths are scene paths
    std::string file;
    std::string scopeName;  // the scope root's name in its own file (an instance may be renamed)
  };
  // Applies one field override to whichever component of `go` declares `field` (optionally of a
  // named type); reference values are resolved later by ResolvePending. Returns false if no
  // component has that field.
  bool QueueOverride(GameObject* go, const std::string& typeName, const std::string& field, const Json& value,
                     const std::string& file, GameObject* scopeRoot);
  // Resolves every queued field value (call once, after all objects exist). Unless `final`, a
  // reference to an object that does not exist yet stays queued instead of being an error.
  void ResolvePending(bool final = true);
  // Called to resolve a reference that is not an object path (levels use object ids).
  void SetReferenceResolver(std::function<GameObject*(const std::string&)> r) { extraResolver_ = std::move(r); }
  // With deferral on, loading a file or a prefab sets every value it can and leaves references to
  // objects not built yet queued (a level links objects in any order); the owner then calls
  // ResolvePending once everything exists.
  void SetDeferResolution(bool defer) { deferResolution_ = defer; }

  static Prefab* LoadPrefabResource(const std::string& path, const std::string& name);  // for resource loaders

 private:
  GameObject* BuildObject(const Json& desc, Transform* parent, const std::string& file, GameObject* scopeRoot,
                          bool startsScope);
  void BuildComponents(GameObject* go, const Json& desc, const std::string& file, GameObject* scopeRoot);
  void ApplyOverrides(GameObject* go, const Json& overrides, const std::string& file, GameObject* scopeRoot);

  Scene& scene_;
  const TypeRegistry& types_;
  ResourceCache& resources_;
  std::vector<Pending> pending_;
  std::function<GameObject*(const std::string&)> extraResolver_;
  int prefabDepth_ = 0;
  int objectDepth_ = 0;  // levels of BuildObject in progress
  bool deferResolution_ = false;
  std::unordered_map<GameObject*, std::string> scopeNames_;
};

}  // namespace nr
