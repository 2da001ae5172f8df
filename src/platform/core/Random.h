#pragma once
// One seeded generator per run. Range(int a, int b) draws a..b-1; Range(float a, float b) draws a..b
// inclusive, as the game's rules expect.
#include <cstdint>

namespace nr {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  int Range(int a, int b);
  float Range(float a, float b);
  float value();  // 0..1 inclusive

 private:
  uint64_t Next();
  uint64_t s_[4] = {};
};

}  // namespace nr
