#pragma once
// The one-time lessons and the guide of the first levels, by their keys. A returning player has
// seen them all, so that a test about something else walks through a level without the lessons
// freezing it. StoryLessonsTest checks that the list matches the levels.
#include <string>

#include "platform/store/PrefStore.h"

namespace nr::test {

inline constexpr const char* kLessonKeys[] = {"LessonRun",  "LessonJump",     "LessonDoubleJump",
                                              "LessonWallJump", "LessonDash", "LessonShuriken",
                                              "LessonSword", "LessonDisguise", "LessonCheck"};
inline constexpr const char* kGuideKeys[] = {"GuideScrolls"};

inline void SeeAllLessons(PrefStore& prefs) {
  for (const char* key : kLessonKeys) prefs.SetInt(key, 1);
  for (const char* key : kGuideKeys) prefs.SetInt(key, 2);
}

}  // namespace nr::test
