/*
 * Lookups over a controller's parameters, states and clips. Names are searched in list order, so
 * the first of several duplicates wins, and -1 means not found; the animator keeps the indices and
 * works with those.
 */
#include "platform/anim/AnimatorController.h"

namespace nr {

const char* AnimatorParameterTypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindClip(std::string_view name) const {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) return static_cast<int>(i);
  return -1;
}

// Accepts any state index and gives null for one out of range or without a clip. The pointer
// refers into the clips list, so it lasts only while that list is unchanged.
const AnimationClip* AnimatorController::ClipOf(int state) const {
  if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
  int c = states[static_cast<size_t>(state)].clip;
  return c < 0 ? nullptr : &clips[static_cast<size_t>(c)];
}

}  // namespace nr
