#pragma once
// Timed routines as C++20 coroutines:
//   Routine Blink() { co_await WaitForSeconds(0.5f); ...; co_await NextFrame(); ... }
// Started with Component::StartCoroutine (they run at once up to their first wait), resumed by the
// scene's scheduler, and dropped when their object is deactivated or destroyed.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace nr {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, FixedStep, EndOfFrame, Until, Child };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double amount = 0;                 // seconds for the timed waits
    std::function<bool()> until;       // for WaitUntil
    std::coroutine_handle<promise_type> child;  // a nested routine this one waits for (owned)
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    ~promise_type() {
      if (child) child.destroy();
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

  // Awaiting a routine runs it as a child: the parent resumes when the child has finished.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Handle parent) noexcept {
      parent.promise().wait = WaitKind::Child;
      parent.promise().child = child;
    }
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

namespace detail {
struct SimpleWait {
  WaitKind kind;
  double amount;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = kind;
    h.promise().amount = amount;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits on game time: frozen while the time scale is 0.
inline detail::SimpleWait WaitForSeconds(float s) { return {WaitKind::GameSeconds, s}; }
// Waits on unscaled time: runs on while the game is paused.
inline detail::SimpleWait WaitForSecondsRealtime(float s) { return {WaitKind::RealSeconds, s}; }
inline detail::SimpleWait NextFrame() { return {WaitKind::NextFrame, 0}; }
inline detail::SimpleWait WaitForFixedUpdate() { return {WaitKind::FixedStep, 0}; }
inline detail::SimpleWait WaitForEndOfFrame() { return {WaitKind::EndOfFrame, 0}; }

struct WaitUntil {
  std::function<bool()> pred;
  bool await_ready() const { return pred(); }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = WaitKind::Until;
    h.promise().until = std::move(pred);
  }
  void await_resume() const noexcept {}
};

}  // namespace nr
