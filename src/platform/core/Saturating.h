#pragma once
// Whole-number arithmetic that stops at the ends of the int range instead of overflowing. Stored
// counters and currencies come from the preference file and may hold any int, so sums with them
// saturate: a death counter at its maximum stays there, a wallet never wraps to negative.
#include <cstdint>
#include <limits>

namespace nr {

constexpr int SaturateToInt(std::int64_t v) {
  constexpr std::int64_t kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  return static_cast<int>(v < kMin ? kMin : v > kMax ? kMax : v);
}
constexpr int SaturatingAdd(int a, int b) { return SaturateToInt(std::int64_t{a} + b); }
constexpr int SaturatingSub(int a, int b) { return SaturateToInt(std::int64_t{a} - b); }

}  // namespace nr
