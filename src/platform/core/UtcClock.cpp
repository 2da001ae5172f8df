/*
 * Returns the pinned time when one is set, otherwise the system clock cut to whole seconds.
 */
#include "platform/core/UtcClock.h"

#include <chrono>

namespace nr {

int64_t UtcClock::Now() const {
  if (fixed_) return *fixed_;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace nr
