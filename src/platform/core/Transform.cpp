/*
 * Keeps each object's placement relative to its parent and derives world values on demand. Every
 * local write goes through Touch, which stamps the transform with a new global number. Descendants
 * are not visited: version() takes the highest stamp up the parent chain, and localToWorld
 * rebuilds its cached matrix when that differs. World setters convert through the parent and end
 * in the local setters.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace nr {

// The product applies o first and then this map, hence parent * local in localToWorld.
Affine2 Affine2::operator*(const Affine2& o) const {
  Affine2 r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

Affine2 Affine2::Inverse() const {
  float det = a * d - b * c;
  // A map flattened by zero scale has no inverse, so only the translation is undone, which avoids
  // dividing by zero.
  if (std::fabs(det) < 1e-12f) return Affine2{1, 0, 0, 1, -tx, -ty};
  float id = 1.0f / det;
  Affine2 r;
  r.a = d * id;
  r.b = -b * id;
  r.c = -c * id;
  r.d = a * id;
  // With scale 2 and translation (4, 0), a is 0.5 and tx is -2, so world x 6 maps back to 1.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

namespace {
Affine2 LocalMatrix(Vec3 p, float rotDeg, Vec3 s) {
  float rad = rotDeg * math::kDeg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  // Scale applies first, then rotation, then translation. At 90 degrees with scale (2, 1), local
  // (1, 0) lands at p + (0, 2).
  return Affine2{cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
}
}  // namespace

namespace {
unsigned g_touchCounter = 1;  // strictly increasing, so the newest change along a chain is its maximum
}

unsigned Transform::version() const {
  unsigned v = localVersion_;
  for (Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->localVersion_);
  return v;
}

void Transform::Touch() {
  localVersion_ = ++g_touchCounter;
  if (wakeBits_) TouchHeard();
}

void Transform::TouchHeard() {
  Scene& scene = owner_.scene();
  // The bits are copied so that a callback changing them does not alter who hears this write.
  const uint8_t bits = wakeBits_;
  if (bits & (kWakeSleeper | kWakeWatcher)) scene.proximityWake().Touched(*this);
  if (bits & kWakeListener) scene.TransformMoved(*this);
  if (bits & kWakeCounted) ++countedWrites_;
}

const Affine2& Transform::localToWorld() const {
  unsigned v = version();
  if (v != cachedVersion_) {
    Affine2 local = LocalMatrix(localPosition_, localRotation_, localScale_);
    if (parent_) {
      world_ = parent_->localToWorld() * local;
      // Depth simply adds up along the chain; parent scale and rotation do not affect it.
      worldZ_ = parent_->position().z + localPosition_.z;
    } else {
      world_ = local;
      worldZ_ = localPosition_.z;
    }
    cachedVersion_ = v;
  }
  return world_;
}

Vec3 Transform::position() const {
  const Affine2& m = localToWorld();
  return {m.tx, m.ty, worldZ_};
}

void Transform::SetPosition(Vec3 p) {
  if (!parent_) {
    SetLocalPosition(p);
    return;
  }
  Vec2 local = parent_->InverseTransformPoint(p.xy());
  SetLocalPosition({local.x, local.y, p.z - parent_->position().z});
}

float Transform::rotation() const {
  // The sum is not wrapped: 350 under a parent at 20 gives 370.
  float r = localRotation_;
  for (Transform* p = parent_; p; p = p->parent_) {
    r += p->localRotation_;
  }
  return r;
}

void Transform::SetRotation(float degrees) {
  float parentRot = parent_ ? parent_->rotation() : 0.0f;
  SetLocalRotation(degrees - parentRot);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) {
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  }
  return s;
}

Vec2 Transform::right() const {
  float r = rotation() * math::kDeg2Rad;
  return {std::cos(r), std::sin(r)};
}

Vec2 Transform::up() const {
  float r = rotation() * math::kDeg2Rad;
  return {-std::sin(r), std::cos(r)};
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_.rootIndex();
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_) {
    if (p == this) return;  // refuse cycles
  }
  // World values must be read before detaching, while they still go through the old parent.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  owner_.BeforeReparent();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // A parent scale near zero cannot be divided out, so the world value is kept as the local one.
    // Otherwise world scale 2 under a parent of 4 becomes 0.5.
    auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
    SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  // Needed even when no setter ran: the new chain's highest stamp could equal the cached version
  // and leave a stale matrix in use.
  Touch();
  owner_.AfterReparent();
}

}  // namespace nr
