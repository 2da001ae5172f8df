#pragma once
// The wall clock in seconds since 1970-01-01 UTC. Tests and headless runs can pin it.
#include <cstdint>
#include <optional>

namespace nr {

class UtcClock {
 public:
  int64_t Now() const;
  void Set(int64_t secondsSinceEpoch) { fixed_ = secondsSinceEpoch; }
  void Advance(int64_t seconds) { if (fixed_) *fixed_ += seconds; }
  void UseSystemClock() { fixed_.reset(); }

 private:
  std::optional<int64_t> fixed_;
};

}  // namespace nr
