/*
 * Keeps two parallel arrays indexed by touch number, where an entry of fingers_ counts only while
 * the same entry of used_ is true. Freeing a number therefore just clears its flag.
 */
#include "platform/input/TouchSlots.h"

namespace nr {

int TouchSlots::Begin(int64_t finger, bool mouseHeld) {
  if (int known = Find(finger); known != kNone) return known;  // a lost lift: the finger keeps its number
  // The scan goes upward, so with 0 and 2 taken a new finger gets 1.
  for (int i = mouseHeld ? 1 : 0; i < Input::kMaxTouches; ++i) {
    if (used_[static_cast<size_t>(i)]) continue;
    used_[static_cast<size_t>(i)] = true;
    fingers_[static_cast<size_t>(i)] = finger;
    return i;
  }
  return kNone;
}

int TouchSlots::Find(int64_t finger) const {
  for (int i = 0; i < Input::kMaxTouches; ++i)
    if (used_[static_cast<size_t>(i)] && fingers_[static_cast<size_t>(i)] == finger) return i;
  return kNone;
}

int TouchSlots::End(int64_t finger) {
  const int i = Find(finger);
  if (i != kNone) used_[static_cast<size_t>(i)] = false;
  return i;
}

void TouchSlots::Clear() { used_.fill(false); }

// The range test comes first, so kNone can be passed and gives false.
bool TouchSlots::Holds(int number) const {
  return number >= 0 && number < Input::kMaxTouches && used_[static_cast<size_t>(number)];
}

}  // namespace nr
