#pragma once
// Delayed named calls and timed routines of one scene.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace nr {

class Component;
class Runtime;

class Scheduler {
 public:
  explicit Scheduler(Runtime& rt) : rt_(rt) {}
  ~Scheduler();

  void Invoke(Component& c, const std::string& method, float delay, float repeat);
  void CancelInvoke(const Component& c, const std::string* method);  // null: every call of c
  bool IsInvoking(const Component& c, const std::string* method) const;

  void Start(Component& c, Routine&& r);
  void StopAll(const Component& c);
  void StopAllOf(const class GameObject& go);

  // Phases of a frame.
  void RunInvokes();           // after Update: every call whose time has come
  void RunRoutines();          // after Update: frame, timed and condition waits
  void RunFixedRoutines();     // after each physics step
  void RunEndOfFrameRoutines();

  size_t routineCount() const { return routines_.size(); }

 private:
  struct Call {
    Ref<Component> target;
    const Component* key;
    std::string method;
    double due;
    float repeat;  // <= 0: once
    unsigned long seq;
    bool cancelled = false;
  };
  struct Entry {
    Ref<Component> owner;
    const Component* key;
    Routine::Handle root;
    Routine::Handle current;  // the innermost running routine
    double resumeAt = 0;      // for timed waits
    long frame = 0;           // frame in which the wait started (a frame wait resumes a later frame)
    bool done = false;
  };
  void Step(Entry& e);
  bool Ready(Entry& e, WaitKind phase);
  void RunPhase(WaitKind phase);
  void Arm(Entry& e);
  void Compact();
  void WriteBack(size_t idx, const Entry& e);

  Runtime& rt_;
  std::vector<Call> calls_;
  std::vector<Entry> routines_;
  unsigned long seq_ = 0;
  bool running_ = false;
};

}  // namespace nr
