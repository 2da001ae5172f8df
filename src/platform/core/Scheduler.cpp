/*
 * Runs a scene's delayed named calls and its coroutine routines. Delayed calls sit in one list,
 * and RunInvokes fires those that are due. A routine's entry holds its root coroutine and the
 * innermost child now running: Step resumes that child until something waits, Arm records the
 * wait, and a phase resumes the entries that Ready accepts. Finishing or stopping only marks an
 * entry done. Compact then destroys the root, but not while running_ shows that indexes into the
 * list are in use.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace nr {

Scheduler::~Scheduler() {
  for (auto& e : routines_)
    if (e.root) e.root.destroy();
}

// ---- delayed calls ----

void Scheduler::Invoke(Component& c, const std::string& method, float delay, float repeat) {
  // Unknown names are refused here, so RunInvokes can use the lookup result without a null check.
  if (!c.GetType().FindMethod(method)) {
    rt_.LogError(c.GetType().name + ".Invoke: no operation named \"" + method + "\"");
    return;
  }
  // A negative delay counts as zero, and even then the method waits for RunInvokes instead of
  // running here.
  calls_.push_back(Call{&c, &c, method, rt_.time().time + std::max(0.0f, delay), repeat, seq_++});
}

void Scheduler::CancelInvoke(const Component& c, const std::string* method) {
  // Calls are only marked here and erased at the end of RunInvokes. A repeating method can
  // therefore cancel itself while it runs.
  for (auto& call : calls_)
    if (call.key == &c && (!method || call.method == *method)) call.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& c, const std::string* method) const {
  for (const auto& call : calls_)
    if (!call.cancelled && call.key == &c && call.target && (!method || call.method == *method)) return true;
  return false;
}

void Scheduler::RunInvokes() {
  // One pass runs at most 10000 calls, so a method that keeps rescheduling itself with zero delay
  // cannot hang the frame.
  const double now = rt_.time().time;
  // Calls fire in order of due time, then of scheduling; a call may schedule more.
  for (int guard = 0; guard < 10000; ++guard) {
    Call* next = nullptr;
    for (auto& call : calls_) {
      if (call.cancelled || call.due > now) continue;
      if (!next || call.due < next->due || (call.due == next->due && call.seq < next->seq)) next = &call;
    }
    if (!next) break;
    // The target and name are copied out because the invoked method may schedule calls and
    // reallocate the vector that next points into.
    Component* target = next->target.get();
    std::string method = next->method;
    if (next->repeat > 0) {
      // Stepping from the due time instead of from now keeps the rhythm and catches up: with due
      // 1.0, repeat 0.5 and now 2.1, the call fires for 1.0, 1.5 and 2.0 and is left due at 2.5.
      next->due += next->repeat;
      next->seq = seq_++;
    } else {
      next->cancelled = true;
    }
    if (!target) continue;
    const MethodInfo* m = target->GetType().FindMethod(method);
    Value none;
    Value arg;
    if (!ConvertValue(none, m->arg, arg)) {
      rt_.LogError(target->GetType().name + ".Invoke(\"" + method + "\"): the operation needs an argument");
      continue;
    }
    target->scene().Guard(*target, method.c_str(), [&] { m->invoke(*target, arg); });
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled || !c.target; }),
               calls_.end());
}

// ---- routines ----

void Scheduler::Start(Component& c, Routine&& r) {
  // After release() the scheduler owns the coroutine and must destroy it, in Compact or in the
  // destructor.
  Routine::Handle h = r.release();
  if (!h) return;
  routines_.push_back(Entry{&c, &c, h, h, 0, rt_.time().frameCount, false});
  // Runs at once up to its first wait; the vector may grow meanwhile, so work on a copy of the index.
  size_t idx = routines_.size() - 1;
  // Start can be called from a routine that RunPhase is stepping, so the flag is restored, not
  // cleared, and the outer loop's indexes stay valid.
  bool wasRunning = running_;
  running_ = true;  // no compaction while indexes are held
  Entry e = routines_[idx];
  Step(e);
  WriteBack(idx, e);
  running_ = wasRunning;
  if (!running_) Compact();
}

void Scheduler::StopAll(const Component& c) {
  for (auto& e : routines_)
    if (e.key == &c && !e.done) e.done = true;
  if (!running_) Compact();
}

void Scheduler::StopAllOf(const GameObject& go) {
  for (auto& c : go.components()) StopAll(*c);
}

// Resumes the innermost routine, then follows child starts and finished children.
void Scheduler::Step(Entry& e) {
  for (;;) {
    Component* owner = e.owner.get();
    // An owner that is gone or inactive ends the routine for good; activating the object again
    // does not resume it.
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      e.done = true;
      return;
    }
    Routine::Handle cur = e.current;
    cur.promise().wait = WaitKind::None;
    cur.resume();
    if (cur.promise().error) {
      try {
        std::rethrow_exception(cur.promise().error);
      } catch (const std::exception& ex) {
        rt_.LogError("routine of " + owner->GetType().name + " on \"" + owner->gameObject().Path() + "\": " + ex.what());
      } catch (...) {
        rt_.LogError("routine of " + owner->GetType().name + " failed");
      }
      e.done = true;
      return;
    }
    if (!cur.done()) {
      if (cur.promise().wait == WaitKind::Child) {
        e.current = cur.promise().child;  // run the child right away
        continue;
      }
      Arm(e);
      return;
    }
    // The current routine finished: resume its parent, if any.
    if (cur == e.root) {
      e.done = true;
      return;
    }
    // The parent is found by following child links from the root. With A waiting on B and B on C,
    // a finished C leads to B, which the next turn of the loop resumes.
    Routine::Handle parent = e.root;
    while (parent.promise().child != cur) parent = parent.promise().child;
    parent.promise().child = {};
    cur.destroy();
    e.current = parent;
  }
}

void Scheduler::Arm(Entry& e) {
  auto& p = e.current.promise();
  e.frame = rt_.time().frameCount;
  if (p.wait == WaitKind::GameSeconds) e.resumeAt = rt_.time().time + p.amount;
  else if (p.wait == WaitKind::RealSeconds) e.resumeAt = rt_.time().unscaledTime + p.amount;
}

bool Scheduler::Ready(Entry& e, WaitKind phase) {
  auto& p = e.current.promise();
  switch (p.wait) {
    // A wait armed in frame 10 resumes in frame 11 at the earliest.
    case WaitKind::NextFrame: return phase == WaitKind::NextFrame && rt_.time().frameCount > e.frame;
    // The tolerance keeps rounding in the summed clock from costing an extra frame.
    case WaitKind::GameSeconds: return phase == WaitKind::NextFrame && rt_.time().time >= e.resumeAt - 1e-9;
    case WaitKind::RealSeconds: return phase == WaitKind::NextFrame && rt_.time().unscaledTime >= e.resumeAt - 1e-9;
    case WaitKind::Until: return phase == WaitKind::NextFrame && p.until && p.until();
    case WaitKind::FixedStep: return phase == WaitKind::FixedStep;
    case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
    default: return false;
  }
}

void Scheduler::RunPhase(WaitKind phase) {
  running_ = true;
  // The count is fixed up front: routines started during this pass have already run to their first
  // wait in Start and are left for a later pass.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    if (routines_[i].done) continue;
    Component* owner = routines_[i].owner.get();
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      routines_[i].done = true;
      continue;
    }
    if (!Ready(routines_[i], phase)) continue;
    Entry e = routines_[i];  // Step may start routines and grow the vector
    Step(e);
    WriteBack(i, e);
  }
  running_ = false;
  Compact();
}

void Scheduler::WriteBack(size_t idx, const Entry& e) {
  // StopAll marks the stored entry while Step works on a copy, so a plain assignment would lose
  // the stop.
  bool stopped = routines_[idx].done;  // stopped from inside its own step
  routines_[idx] = e;
  if (stopped) routines_[idx].done = true;
}

void Scheduler::RunRoutines() { RunPhase(WaitKind::NextFrame); }
void Scheduler::RunFixedRoutines() { RunPhase(WaitKind::FixedStep); }
void Scheduler::RunEndOfFrameRoutines() { RunPhase(WaitKind::EndOfFrame); }

void Scheduler::Compact() {
  auto it = std::remove_if(routines_.begin(), routines_.end(), [](Entry& e) {
    if (!e.done) return false;
    if (e.root) e.root.destroy();
    e.root = {};
    return true;
  });
  routines_.erase(it, routines_.end());
}

}  // namespace nr
