#pragma once
// A state machine for sprite animation, loaded by name from content/animators/<name>.json (the
// format is described in docs/formats/animator.md). Shared by every Animator that uses it; the
// per-object state (current state, time, parameter values) lives in the Animator.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorParameter.h"
#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"
#include "platform/core/Resource.h"

namespace nr {

// Something a clip track switches: a child object (by path relative to the animator's object; empty
// for that object itself) or, with a component type name, a component on it.
struct AnimatorBinding {
  std::string path;
  std::string component;  // empty: the object's active flag
};

class AnimatorController : public Resource {
 public:
  std::string file;  // for messages
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<int> anyStateTransitions;  // indices into transitions, in priority order
  std::vector<AnimatorBinding> bindings;
  int defaultState = 0;

  int FindParameter(std::string_view name) const;  // -1 if missing
  int FindState(std::string_view name) const;      // -1 if missing
  int FindClip(std::string_view name) const;       // -1 if missing
  const AnimationClip* ClipOf(int state) const;    // null for an empty state
};

}  // namespace nr
