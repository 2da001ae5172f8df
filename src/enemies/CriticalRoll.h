#pragma once
// The critical roll of a shuriken hit: a draw of 0..98 that does not exceed the threshold.
#include "platform/core/Random.h"

namespace nr {

constexpr int kCriticalDraws = 99;

inline bool IsCriticalHit(Random& random, int threshold) { return threshold >= random.Range(0, kCriticalDraws); }

}  // namespace nr
