#pragma once
// The preferences of a player who has seen the first levels' lessons, so that a benchmark's Truc1
// plays on instead of standing frozen under its first lesson.
#include <memory>

#include "Lessons.h"
#include "platform/store/PrefStore.h"

namespace nr::bench {

inline std::unique_ptr<PrefStore> ReturningPlayer() {
  auto prefs = std::make_unique<PrefStore>();
  test::SeeAllLessons(*prefs);
  return prefs;
}

}  // namespace nr::bench
