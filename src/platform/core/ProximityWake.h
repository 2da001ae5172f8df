#pragma once
// Parks the FixedUpdate of components that have nothing to do while a watched object (the hero) is
// far away in x, such as an enemy outside its activity window, so that a step costs nothing for
// them. A parked component is skipped by the FixedUpdate pass until one of these happens:
//   - the watcher's x comes within `range` of the x the component's object had when it parked
//     (checked at every move of the watcher, so a wake is never late, and at each fixed step);
//   - the component's object or one of its ancestors is moved or re-parented;
//   - the watcher is gone.
// Waking early is harmless (the component runs its step, finds nothing to do and parks again);
// the component must only park when its FixedUpdate would do nothing until one of these happens.
// Parked components are kept sorted by x per watcher, so a check costs a binary search.
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

namespace nr {

class Component;
class GameObject;
class Scene;
class Transform;

class ProximityWake {
 public:
  explicit ProximityWake(Scene& scene) : scene_(scene) {}

  void Park(Component& c, GameObject& watcher, float range);
  // At the start of every fixed step, before the FixedUpdate pass.
  void Check();
  // From a transform that asked to be heard: it or one of its ancestors changed.
  void Touched(Transform& t);
  size_t parked() const;

 private:
  struct Entry {
    float x;
    Ref<Component> c;
    uint32_t ticket;
  };
  struct Group {
    Ref<GameObject> watcher;
    float range = 0;
    std::vector<Entry> sorted, pending;
  };

  void CheckGroup(Group& g);
  void Unpark(const Entry& e);
  void WakeAll(Group& g);
  void WakeSubtree(Transform& t);
  static void MarkChain(Transform* t, uint8_t bit);

  Scene& scene_;
  std::vector<Group> groups_;
  std::vector<Transform*> walk_;
  std::vector<Entry> wake_;
  size_t stale_ = 0;  // entries whose component woke through a move
};

}  // namespace nr
