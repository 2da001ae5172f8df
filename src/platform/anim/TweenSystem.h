#pragma once
// Tweens of one scene: values and object positions animated over a time with an easing curve.
// Each tween has an owner (an object or component); it stops silently when its owner or the object
// it moves is destroyed, and can be cancelled by its id or by owner. Tweens run after Update on game
// time (frozen while the time scale is 0) unless made unscaled; a delay counts on the same clock.
// Completion callbacks run once, after the final value has been applied; a cancelled or stopped
// tween calls nothing. Tweens started by a callback begin with the next frame.
//
// Game code usually goes through Tween (Tween.h):
//   Tween::Value(*this, 0, 1, 0.5f, [this](float v) { fill = v; }).SetEase(Ease::OutQuad);
//   Tween::MoveTo(*door, {3, 0, 0}, 1).SetDelay(0.2f).OnComplete([this] { Open(); });
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/anim/Easing.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneSystem.h"

namespace nr {

class GameObject;
class Scene;
class Tween;

using TweenId = uint64_t;  // 0 is never a tween

class TweenSystem : public SceneSystem {
 public:
  explicit TweenSystem(Scene& scene);
  ~TweenSystem() override;

  // The scene's tween system. InstallAnimation gives every scene one; a scene built without it
  // (a tool, a test) gets one on first use, which must then not happen inside another system's pass.
  static TweenSystem& Of(Scene& scene);

  // Calls onUpdate with the eased value from `from` to `to` every frame, ending on `to`.
  Tween Value(Object& owner, float from, float to, float duration, std::function<void(float)> onUpdate);
  // Animates a float in place from its value when the tween starts. The float must live as long as
  // the owner (usually it is the owner's own field).
  Tween Float(Object& owner, float& target, float to, float duration);
  // Moves an object's world position to a point, or by an offset from where it is when the tween
  // starts; MoveLocalTo works on the local position. The owner is the moved object.
  Tween MoveTo(GameObject& go, Vec3 to, float duration);
  Tween MoveBy(GameObject& go, Vec3 offset, float duration);
  Tween MoveLocalTo(GameObject& go, Vec3 to, float duration);

  void Cancel(TweenId id);
  void CancelAll(const Object& owner);
  bool IsRunning(TweenId id) const;
  bool IsRunning(const Object& owner) const;  // any tween of this owner
  int runningCount() const;

  void AfterUpdate(float dt) override;

 private:
  friend class Tween;
  enum class Kind { Value, Float, MoveTo, MoveBy, MoveLocalTo };
  struct Record {
    TweenId id = 0;
    Kind kind = Kind::Value;
    Ref<Object> owner;
    const Object* ownerKey = nullptr;  // for cancel by owner, valid or not
    Ref<GameObject> target;            // moved object
    float* floatTarget = nullptr;
    Vec3 from{}, to{};                 // x only for values
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    bool started = false;
    bool dead = false;
  };
  Record* Find(TweenId id);
  Tween Add(Record r);
  bool Begin(Record& r);              // captures start values; false if the target is gone
  bool Apply(Record& r, float eased);  // false if the target is gone

  Scene& scene_;
  std::vector<Record> tweens_;
  std::vector<Record> added_;  // started during a pass; they join after it
  TweenId nextId_ = 1;
  bool updating_ = false;
};

}  // namespace nr
