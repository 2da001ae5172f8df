#pragma once
// A written or recorded input script: one event per line, '#' starts a comment, times in unscaled
// seconds, in non-decreasing order:
//   0.50 key down Space
//   1.00 touch 0 began 640 360
//   2.00 click Canvas/Pause
//   2.50 call MainEventLog Pause
//   2.60 call MainEventLog Finish 0
//   3.00 ad completed
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace nr {

struct ScriptEvent {
  enum Kind { Key, TouchEv, Click, Call, Ad } kind = Key;
  double time = 0;
  std::string name;    // key name, object path, call target, or ad answer
  bool down = false;   // key
  int finger = 0;      // touch
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  std::string method;  // call
  std::string arg;     // call argument as written (empty: none)
  bool hasArg = false;
  int line = 0;
};

class InputScript {
 public:
  // Throws std::invalid_argument with "<file>:<line>: <problem>".
  static InputScript Parse(const std::string& text, const std::string& fileName);
  static InputScript Load(const std::string& path);

  const std::vector<ScriptEvent>& events() const { return events_; }
  // Events due at or before `t` that have not been handed out yet.
  template <class F>
  void TakeDue(double t, F&& f) {
    while (next_ < events_.size() && events_[next_].time <= t + 1e-9) f(events_[next_++]);
  }

 private:
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
};

}  // namespace nr
