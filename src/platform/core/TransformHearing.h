#pragma once
// Lets the scene's transform listener (see Scene::SetTransformListener) ask to hear when a transform
// or one of its ancestors moves, or its object's layer changes, without looking at it every step.
// A transform asks by being marked with its ancestors; the marks on the moved transform's subtree
// are cleared when the listener hears it, and set again by whoever still needs them. It also keeps
// the count of writes of the transforms marked to be counted.
#include "platform/core/Transform.h"

namespace nr {

class TransformHearing {
 public:
  static void Mark(Transform& t) {
    for (Transform* p = &t; p; p = p->parent_) p->wakeBits_ |= Transform::kWakeListener;
  }
  static void Clear(Transform& t) { t.wakeBits_ &= static_cast<uint8_t>(~Transform::kWakeListener); }

  // Counts every later write of this transform's own position, rotation, scale or parent (not its
  // ancestors') in countedWrites(), process-wide; a mark stays for the transform's life. An
  // unchanged count means that no counted transform was written in between.
  static void Count(Transform& t) { t.wakeBits_ |= Transform::kWakeCounted; }
  static uint64_t countedWrites() { return Transform::countedWrites_; }
};

}  // namespace nr
