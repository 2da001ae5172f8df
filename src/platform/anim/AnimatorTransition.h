#pragma once
// A transition between two states of an animator controller, taken when all its conditions hold
// (and, with an exit time, once the source state's clip has played that far).
#include <vector>

namespace nr {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = 0;  // index into the controller's parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;  // Greater/Less/Equals/NotEqual
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;

  int from = kAnyState;  // source state index, or kAnyState
  int to = 0;            // destination state index
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;     // normalised time of the source state (1 = the end of its clip)
  float duration = 0;     // blend time; sprite clips switch at once, so it is kept for reference only
  float offset = 0;       // normalised time at which the destination state starts
  bool canTransitionToSelf = false;  // Any-State transitions only: may re-enter the current state
};

}  // namespace nr
