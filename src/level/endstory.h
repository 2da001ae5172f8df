#pragma once
// Sits beside the ending's animator and watches one of its states (`stateName`): when the animator
// leaves that state, the story is over and the main menu loads (once).
#include <string>

#include "platform/core/Component.h"

namespace nr {

class Animator;

class endstory : public Component {
  NR_COMPONENT(endstory, Component)

 public:
  static void Reflect(TypeBuilder<endstory>& t);

  static constexpr const char* kNextScene = "Select";

  std::string stateName;

  void Start() override;
  void LateUpdate() override;

 private:
  Animator* animator_ = nullptr;
  bool entered_ = false;
  bool done_ = false;
};

}  // namespace nr
