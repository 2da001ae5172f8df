/*
 * Keeps one value per declared parameter at the index the controller uses, so a result of Find
 * serves both lists. Reset must run with a controller before values are indexed. The controller is
 * held by plain pointer, so it must outlive this object, and its parameter list must not shrink
 * meanwhile.
 */
#include "platform/anim/AnimatorParameterValues.h"

#include "platform/anim/AnimatorController.h"

namespace nr {

void AnimatorParameterValues::Reset(const AnimatorController* controller) {
  controller_ = controller;
  values_.clear();
  if (!controller) return;
  values_.resize(controller->parameters.size());
  for (size_t i = 0; i < values_.size(); ++i) {
    const AnimatorParameter& p = controller->parameters[i];
    // A trigger starts false even if its defaultBool is set.
    values_[i] = {p.defaultFloat, p.defaultInt, p.type == AnimatorParameterType::Bool && p.defaultBool};
  }
}

int AnimatorParameterValues::Find(std::string_view name) const {
  return controller_ ? controller_->FindParameter(name) : -1;
}

Json AnimatorParameterValues::ToJson() const {
  Json out = Json::object();
  if (!controller_) return out;
  for (size_t i = 0; i < values_.size(); ++i) {
    const AnimatorParameter& p = controller_->parameters[i];
    switch (p.type) {
      case AnimatorParameterType::Float: out[p.name] = values_[i].f; break;
      case AnimatorParameterType::Int: out[p.name] = values_[i].i; break;
      case AnimatorParameterType::Bool:
      case AnimatorParameterType::Trigger: out[p.name] = values_[i].b; break;
    }
  }
  return out;
}

}  // namespace nr
