#pragma once
// One loaded scene: its objects, their lifecycle, its scheduler and its engine systems.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/HookList.h"
#include "platform/core/ProximityWake.h"
#include "platform/core/Scheduler.h"
#include "platform/core/SceneSystem.h"

namespace nr {

class Runtime;

class Scene {
 public:
  Scene(Runtime& rt, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Runtime& runtime() const { return rt_; }
  Scheduler& scheduler() { return scheduler_; }
  // Holds back the FixedUpdate of components with nothing to do while a watcher is far away.
  ProximityWake& proximityWake() { return proximity_; }
  bool unloading() const { return unloading_; }
  // One system may hear the moves of the transforms that ask for it (TransformHearing).
  void SetTransformListener(SceneSystem* s) { transformListener_ = s; }
  void TransformMoved(Transform& t) {
    if (transformListener_ && !unloading_) transformListener_->TransformMoved(t);
  }

  GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
  const std::vector<GameObject*>& roots() const { return roots_; }
  // Every object in creation order (destroyed ones drop out at the end of the frame).
  const std::vector<GameObject*>& objects() const { return objects_; }

  // Lookup. The plain forms see active objects only, as the reference engine's; the *Any forms
  // include inactive ones.
  GameObject* Find(const std::string& nameOrPath) const;
  GameObject* FindAny(const std::string& nameOrPath) const;
  GameObject* FindWithTag(const std::string& tag) const;
  GameObject* FindWithTagAny(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  GameObject* FindByPath(const std::string& path) const;  // "Canvas/Pause/Label", inactive included
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* go : objects_)
      if ((includeInactive || go->activeInHierarchy()) && !go->destroyRequested())
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }

  // Copies an object and its subtree with every reflected field. References into the copied subtree
  // point at the copy; references outside it stay as they were.
  GameObject* Instantiate(GameObject& original, Transform* parent = nullptr);
  GameObject* Instantiate(GameObject& original, Vec3 position, float rotation, Transform* parent = nullptr);

  // Destroys at the end of the frame, or after `delay` seconds of game time.
  void Destroy(GameObject* go, float delay = 0);
  void Destroy(Component* c, float delay = 0);

  // Batched construction: components added inside a batch wake only when the outermost batch ends,
  // after every field and reference has been set.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();

  template <class T, class... A>
  T* AddSystem(A&&... args) {
    auto s = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = s.get();
    systemIndex_[std::type_index(typeid(T))] = raw;
    systems_.push_back(std::move(s));
    SortSystems();
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }
  const std::vector<std::unique_ptr<SceneSystem>>& systems() const { return systems_; }

  // Frame phases, driven by the runtime.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void ProcessDestroyed();
  void UnloadAll();

  // Hooks used by GameObject and Component.
  void OnComponentAdded(Component& c);
  void OnActivated(GameObject& go);    // object became active in hierarchy
  void OnDeactivated(GameObject& go);  // object became inactive in hierarchy
  void SetComponentEnabled(Component& c, bool enabled);
  bool inBatch() const { return batchDepth_ > 0; }
  // Changes whenever an object or component joins or leaves the scene, an object is re-parented or
  // destroyed: for caches of the hierarchy and of what objects hold.
  uint64_t structureVersion() const { return structureVersion_; }
  void StructureChanged() { ++structureVersion_; }
  void RootAdded(GameObject* go);
  void RootRemoved(GameObject* go);

  // Runs a component callback, turning exceptions into logged errors so that one faulty component
  // does not stop the frame.
  template <class F>
  void Guard(Component& c, const char* what, F&& f);

 private:
  friend class ProximityWake;
  void ParkFixedUpdate(Component& c);
  void UnparkFixedUpdate(Component& c);
  void Wake(GameObject& go);
  void WakeComponent(Component& c);
  void DisableComponent(Component& c);
  void MarkDestroyed(GameObject& go);
  void FreeObject(GameObject* go);
  void SortSystems();
  void GuardFailed(Component& c, const char* what, const char* message);
  // Keeps the per-hook lists in step: Track after a change that may have made the component active
  // and enabled, Untrack after one that may have ended it, Forget when it is freed.
  void Track(Component& c);
  void Untrack(Component& c);
  void Forget(Component& c);

  struct TimedDestroy {
    Ref<GameObject> go;
    Ref<Component> comp;
    double due;
  };

  Runtime& rt_;
  std::string name_;
  int buildIndex_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<GameObject*> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;  // every live component, creation order
  std::vector<Component*> startQueue_;
  std::vector<GameObject*> batchPending_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::unordered_map<std::type_index, SceneSystem*> systemIndex_;
  HookList fixedUpdates_, updates_, lateUpdates_;
  ProximityWake proximity_{*this};
  SceneSystem* transformListener_ = nullptr;
  uint64_t nextSeq_ = 0;
  uint64_t structureVersion_ = 0;
  int batchDepth_ = 0;
  bool unloading_ = false;
};

template <class F>
void Scene::Guard(Component& c, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    GuardFailed(c, what, e.what());
  }
}

}  // namespace nr
