#pragma once
// A state of an animator controller: the clip it plays and how fast.
#include <string>
#include <vector>

namespace nr {

struct AnimatorState {
  std::string name;
  int clip = -1;       // index into the controller's clips; -1: an empty state (nothing plays)
  float speed = 1;     // multiplies the clip's playback rate
  std::vector<int> transitions;  // indices of the transitions leaving this state, in priority order
};

}  // namespace nr
