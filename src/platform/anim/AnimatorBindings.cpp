/*
 * Switches child objects and components on and off to follow a clip's tracks. Reset makes one slot
 * per controller binding, and Apply walks them, resolving each target on demand and writing only
 * values that differ from the last write. Invalidate clears that memory, so the next Apply writes
 * again.
 */
#include "platform/anim/AnimatorBindings.h"

#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace nr {

void AnimatorBindings::Reset(const AnimatorController* controller) {
  controller_ = controller;
  slots_.clear();
  if (controller) slots_.resize(controller->bindings.size());
}

void AnimatorBindings::Invalidate() {
  for (auto& s : slots_) s.written = -1;
}

// Finds the target of slot i, reusing cached references while they are still usable. A missing
// target is logged once but searched for on each later attempt, so one created afterwards is
// picked up.
bool AnimatorBindings::Resolve(GameObject& self, size_t i) {
  Slot& s = slots_[i];
  const AnimatorBinding& b = controller_->bindings[i];
  GameObject* go = s.object.get();
  if (!go) {
    go = b.path.empty() ? &self : self.FindChild(b.path);
    s.object = go;
  }
  Component* c = nullptr;
  if (go && !b.component.empty()) {
    c = s.component.get();
    if (!c || c->destroyRequested() || &c->gameObject() != go) c = go->GetComponentByTypeName(b.component);
    s.component = c;
  }
  const bool ok = go && !go->destroyRequested() && (b.component.empty() || c);
  if (!ok) {
    if (!s.reported) {
      s.reported = true;
      std::string what = b.component.empty() ? "no object \"" + b.path + "\""
                                              : "no " + b.component + " on \"" + (b.path.empty() ? "." : b.path) + "\"";
      self.scene().runtime().LogError("animator of \"" + self.Path() + "\" (" + controller_->name + "): " + what +
                                      " to switch");
    }
    return false;
  }
  // The default is captured before Apply first writes the target, and is kept even if the target
  // is later found anew.
  if (!s.found) {
    s.found = true;
    s.defaultOn = b.component.empty() ? go->activeSelf() : c->enabled();
  }
  return true;
}

void AnimatorBindings::Apply(GameObject& self, const AnimationClip* clip, double localTime) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    const int track = clip ? clip->trackOfBinding[i] : -1;
    // Targets no clip has switched yet are left alone until one does.
    if (track < 0 && !s.found) continue;
    if (!Resolve(self, i)) continue;
    // The default also applies before a track's first key.
    const bool on = track < 0 ? s.defaultOn : clip->tracks[static_cast<size_t>(track)].Sample(localTime, s.defaultOn);
    if (s.written == (on ? 1 : 0)) continue;
    s.written = on ? 1 : 0;
    if (controller_->bindings[i].component.empty()) s.object->SetActive(on);
    else s.component->SetEnabled(on);
  }
}

}  // namespace nr
