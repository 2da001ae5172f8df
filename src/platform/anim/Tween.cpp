/*
 * Forwards a handle's calls to the TweenSystem, looking its record up by id each time, so a handle
 * outliving its tween does no harm while the system exists. The static helpers first get the
 * owner's scene's system.
 */
#include "platform/anim/Tween.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace nr {

Tween& Tween::SetEase(Ease ease) {
  if (auto* r = record()) r->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Ignored once started, as progress is measured from the end of the delay and would jump.
  if (auto* r = record(); r && !r->started) r->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* r = record()) r->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto* r = record()) r->unscaled = unscaled;
  return *this;
}

void Tween::Cancel() {
  // A cancelled tween does not call its completion callback.
  if (system_) system_->Cancel(id_);
}

bool Tween::IsRunning() const { return system_ && system_->IsRunning(id_); }

Tween Tween::Value(Component& owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
  return TweenSystem::Of(owner.scene()).Value(owner, from, to, duration, std::move(onUpdate));
}
Tween Tween::Float(Component& owner, float& target, float to, float duration) {
  return TweenSystem::Of(owner.scene()).Float(owner, target, to, duration);
}
// Moves are owned by the GameObject, so cancelling by a component leaves them running.
Tween Tween::MoveTo(GameObject& go, Vec3 to, float duration) { return TweenSystem::Of(go.scene()).MoveTo(go, to, duration); }
Tween Tween::MoveBy(GameObject& go, Vec3 offset, float duration) {
  return TweenSystem::Of(go.scene()).MoveBy(go, offset, duration);
}
Tween Tween::MoveLocalTo(GameObject& go, Vec3 to, float duration) {
  return TweenSystem::Of(go.scene()).MoveLocalTo(go, to, duration);
}
void Tween::CancelAll(Component& owner) { TweenSystem::Of(owner.scene()).CancelAll(owner); }
void Tween::CancelAll(GameObject& owner) { TweenSystem::Of(owner.scene()).CancelAll(owner); }

}  // namespace nr
