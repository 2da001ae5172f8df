#pragma once
// Gives each finger of a touch screen a touch number for as long as it is down: the lowest number
// from 0 to Input::kMaxTouches - 1 that no other finger (and not the mouse, which is touch 0 while
// its button is held) is using. Numbers stay put while other fingers come and go, so a button
// that remembers the number of the finger pressing it keeps following that finger. A finger that
// comes when every number is taken gets none, and all its events are dropped.
#include <array>
#include <cstdint>

#include "platform/input/Input.h"

namespace nr {

class TouchSlots {
 public:
  static constexpr int kNone = -1;

  // The number for a finger that has just come down (kNone when all are taken).
  int Begin(int64_t finger, bool mouseHeld);
  // The number of a finger that is down, or kNone.
  int Find(int64_t finger) const;
  // The number of a finger that has just lifted, freed for the next one (kNone when it had none).
  int End(int64_t finger);
  // Whether a finger holds this number.
  bool Holds(int number) const;
  void Clear();

 private:
  std::array<int64_t, Input::kMaxTouches> fingers_{};
  std::array<bool, Input::kMaxTouches> used_{};
};

}  // namespace nr
