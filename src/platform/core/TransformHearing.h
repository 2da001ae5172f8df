#pragma once
// Lets the scene's transform listener (see Scene::SetTransformListener) ask to hear when a transform
// or one of its ancestors moves, or its object's layer changes, without looking at it every step.
// A transform asks by being marked with its ancestors; the marks on the moved transform's subtree
// are cleared when the listener hears it, and set again by whoever still needs them.
#include "platform/core/Transform.h"

namespace nr {

class TransformHearing {
 public:
  static void Mark(Transform& t) {
    for (Transform* p = &t; p; p = p->parent_) p->wakeBits_ |= Transform::kWakeListener;
  }
  static void Clear(Transform& t) { t.wakeBits_ &= static_cast<uint8_t>(~Transform::kWakeListener); }
};

}  // namespace nr
