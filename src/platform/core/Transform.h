#pragma once
// Position, rotation about the view axis and scale of an object, relative to its parent.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace nr {

class GameObject;

// 2D affine map with a depth carried alongside: world = M * local.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx ; y' = b x + d y + ty
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const;
  Affine2 Inverse() const;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  int GetSiblingIndex() const;

  // Re-parents; keeps the world position when worldPositionStays is true.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  Vec3 localPosition() const { return localPosition_; }
  float localRotation() const { return localRotation_; }  // degrees about the view axis
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; Touch(); }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; Touch(); }
  void SetLocalScale(Vec3 s) { localScale_ = s; Touch(); }

  Vec3 position() const;
  void SetPosition(Vec3 p);
  float rotation() const;  // world rotation, degrees
  void SetRotation(float degrees);
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return {0, 0, rotation()}; }

  Vec2 right() const;  // world direction of local +x
  Vec2 up() const;     // world direction of local +y
  void Translate(Vec3 delta) { SetPosition(position() + delta); }
  void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

  const Affine2& localToWorld() const;
  Affine2 worldToLocal() const { return localToWorld().Inverse(); }
  Vec2 TransformPoint(Vec2 local) const { return localToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return worldToLocal().Apply(world); }

  // Bumped whenever this transform or an ancestor changes; systems compare it to find moved objects.
  unsigned version() const;
  // The same for this transform alone: changes at every write to its own position, rotation, scale or
  // parent (and only then), so an unchanged value means its local placement is as it was.
  unsigned localVersion() const { return localVersion_; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class ProximityWake;
  friend class TransformHearing;
  // Who hears this transform's changes: ProximityWake (a parked component's object or ancestor, a
  // watcher or its ancestor), the scene's transform listener (the physics world, for resting
  // bodies and colliders and their ancestors) and the count of writes.
  // kWakeCounted: the transform's writes are counted (TransformHearing::countedWrites), for a cache
  // that depends on many transforms and would rather not look at each (the UI layout's).
  static constexpr uint8_t kWakeSleeper = 1, kWakeWatcher = 2, kWakeListener = 4, kWakeCounted = 8;
  static inline uint64_t countedWrites_ = 0;
  void Touch();
  void TouchHeard();
  void DetachFromParent();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  unsigned localVersion_ = 1;
  uint8_t wakeBits_ = 0;
  mutable unsigned cachedVersion_ = 0;  // version the cached matrix was built for
  mutable Affine2 world_{};
  mutable float worldZ_ = 0;
};

}  // namespace nr
