#pragma once
// The objects and components an animator's clip tracks switch, resolved against the animator's
// object. Each target remembers the value it had when first found (its default); a state whose clip
// has no track for a target puts the default back. Values are written only when they change (or on
// entering a state), so game code may switch a target freely while no clip drives it.
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

namespace nr {

class AnimationClip;
class AnimatorController;
class Component;
class GameObject;
class Runtime;

class AnimatorBindings {
 public:
  // Forgets every target; they are found again on the next Apply.
  void Reset(const AnimatorController* controller);
  // Makes the next Apply write every target (a state was entered).
  void Invalidate();
  // Writes the values of `clip` (null: defaults only) at `localTime`.
  void Apply(GameObject& self, const AnimationClip* clip, double localTime);

 private:
  struct Slot {
    Ref<GameObject> object;
    Ref<Component> component;
    bool found = false;      // the target has been found once
    bool reported = false;   // a missing target has been logged
    bool defaultOn = false;  // value when first found
    int8_t written = -1;     // last value written: -1 none, 0 off, 1 on
  };
  bool Resolve(GameObject& self, size_t i);

  const AnimatorController* controller_ = nullptr;
  std::vector<Slot> slots_;
};

}  // namespace nr
