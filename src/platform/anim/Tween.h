#pragma once
// A handle on a tween just started, to configure it by chaining:
//   Tween::MoveBy(*gameObject(), {0, 2, 0}, 1).SetEase(Ease::OutBack).SetDelay(0.5f).OnComplete(...);
// Setters change the running tween; on a finished or cancelled one they do nothing. The static
// helpers start tweens in the owner's scene (see TweenSystem for the rules).
#include <functional>

#include "platform/anim/TweenSystem.h"

namespace nr {

class Component;

class Tween {
 public:
  Tween() = default;
  Tween(TweenSystem* system, TweenId id) : system_(system), id_(id) {}

  TweenId id() const { return id_; }
  operator TweenId() const { return id_; }  // NOLINT: store a tween as its id

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& OnComplete(std::function<void()> callback);
  // Runs on unscaled time, so that it plays on while the game is paused.
  Tween& SetUnscaled(bool unscaled = true);
  void Cancel();
  bool IsRunning() const;

  static Tween Value(Component& owner, float from, float to, float duration, std::function<void(float)> onUpdate);
  static Tween Float(Component& owner, float& target, float to, float duration);
  static Tween MoveTo(GameObject& go, Vec3 to, float duration);
  static Tween MoveBy(GameObject& go, Vec3 offset, float duration);
  static Tween MoveLocalTo(GameObject& go, Vec3 to, float duration);
  static void CancelAll(Component& owner);
  static void CancelAll(GameObject& owner);

 private:
  TweenSystem::Record* record() const { return system_ ? system_->Find(id_) : nullptr; }

  TweenSystem* system_ = nullptr;
  TweenId id_ = 0;
};

}  // namespace nr
