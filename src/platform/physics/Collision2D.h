#pragma once
// What a collision callback receives. Seen from the receiving side: `otherCollider` is the
// receiver's own collider, `collider` the one it touched. Contact normals point from the other
// collider toward the receiver, so a floor under the hero gives (0, 1).
#include <array>
#include <span>

#include "platform/core/Math.h"

namespace nr {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
  Vec2 point{};           // world position, midway between the two surfaces
  Vec2 normal{};          // unit vector from the other collider toward the receiver
  float separation = 0;   // negative while the shapes overlap
  float normalImpulse = 0;
  float tangentImpulse = 0;
};

constexpr int kMaxContactPoints2D = 8;

struct Collision2D {
  Collider2D* collider = nullptr;         // the other collider
  Collider2D* otherCollider = nullptr;    // the receiver's own collider
  Rigidbody2D* rigidbody = nullptr;       // the other collider's body, or null for static geometry
  Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body
  GameObject* gameObject = nullptr;       // the other body's object, or the other collider's when it has no body
  Vec2 relativeVelocity{};                // other body's velocity minus the receiver's, before the step
  int contactCount = 0;                   // 0 in exit callbacks
  std::array<ContactPoint2D, kMaxContactPoints2D> points{};

  std::span<const ContactPoint2D> contacts() const {
    return {points.data(), static_cast<size_t>(contactCount)};
  }
  const ContactPoint2D& GetContact(int i) const { return points.at(static_cast<size_t>(i)); }
};

}  // namespace nr
