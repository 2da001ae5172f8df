#pragma once
// One live particle, in the system's simulation space.
#include "platform/core/Math.h"

namespace nr {

struct Particle {
  Vec2 position;
  Vec2 velocity;    // units per second
  float age = 0;    // seconds since birth
  float lifetime = 1;
  float startSize = 1;
  float rotation = 0;  // degrees
  Color startColor;

  float life() const { return lifetime > 0 ? age / lifetime : 1; }  // 0 at birth, 1 at death
};

}  // namespace nr
