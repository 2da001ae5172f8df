#pragma once
// Where an animator is: its controller's current state and how long that state has played.
// Reflected as the animator's "state" field: the dump shows the state's name (null before the
// animator has a controller); content cannot set it and copies start at the default state.
#include "platform/anim/AnimatorController.h"
#include "platform/core/Reflection.h"

namespace nr {

struct AnimatorPlayhead {
  const AnimatorController* controller = nullptr;
  int state = -1;
  double time = 0;     // seconds of clip time since the state was entered (grows across loops)
  bool fresh = false;  // just entered: events at the current time have not fired yet

  const AnimatorState* current() const {
    return controller && state >= 0 ? &controller->states[static_cast<size_t>(state)] : nullptr;
  }
};

template <>
struct FieldCodec<AnimatorPlayhead> {
  static Json Write(const AnimatorPlayhead& p) {
    const AnimatorState* s = p.current();
    return s ? Json(s->name) : Json(nullptr);
  }
  static void Read(const Json&, AnimatorPlayhead&, FieldReadContext& ctx) {
    ctx.Problem("the animator sets this at run time; content cannot give it");
  }
  static void Copy(const AnimatorPlayhead&, AnimatorPlayhead&, FieldCopyContext&) {}
};

}  // namespace nr
