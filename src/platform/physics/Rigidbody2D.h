#pragma once
// A simulated body. Colliders on its object and on descendants without a body of their own attach
// to it. The body exists while the component is enabled on an active object; its reflected fields
// are the tuning set in content plus the live velocity, kept current after every step.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"

class b2Body;

namespace nr {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

// Flags; combine with |.
enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody2D : public Component {
  NR_COMPONENT(Rigidbody2D, Component)

 public:
  static void Reflect(TypeBuilder<Rigidbody2D>& t);
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  // Tuning.
  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on);
  float mass() const { return mass_; }
  void SetMass(float mass);
  // When on, the mass comes from the colliders' areas and densities instead of `mass`.
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool on);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D c);
  bool freezeRotation() const { return HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool freeze);
  CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

  // Motion. Positions are the body's origin (its object's position); rotation and angular
  // velocity are in degrees.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  Vec2 position() const;
  void SetPosition(Vec2 p);  // a teleport: moves the body and its object at once
  float rotation() const;
  void SetRotation(float degrees);
  // Moves the body to `p` during the next step, sweeping through the world so that it pushes and
  // carries what it touches (the way to drive a kinematic platform).
  void MovePosition(Vec2 p);
  void MoveRotation(float degrees);

  // Force accumulates and acts during the next step; Impulse changes the velocity at once.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  // Torque is measured in degrees, like the angular velocity: a torque T on a body of inertia I
  // changes its angular velocity by T / I degrees per second every second.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  float inertia() const;
  Vec2 worldCenterOfMass() const;
  Vec2 GetPointVelocity(Vec2 worldPoint) const;

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void Sleep();
  void WakeUp();

  // Contacts as of the last step, triggers included.
  bool IsTouching(const Collider2D& collider) const;
  bool IsTouchingLayers(int layerMask = kAllLayers) const;

  const std::vector<Collider2D*>& attachedColliders() const { return attached_; }
  b2Body* box2dBody() const { return body_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider2D;
  friend class ContactTracker;
  friend class PhysicsWorld;

  void CreateBody();
  void ApplyType();
  void EnsureMass();
  void MarkMassDirty();
  // Tells the world that this body has something to do in the next step, if it was resting.
  void Stir() const;
  bool Settled() const;
  void BeforeStep(float dt);
  void AfterStep();
  void SyncFromTransform();
  void WriteTransform();
  void ForgetWorld();

  // Tuning, reflected.
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  bool useAutoMass_ = false;
  float mass_ = 1.0f;
  float linearDrag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1.0f;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
  // Live state, reflected: copied from the body after every step.
  Vec2 velocity_{};
  float angularVelocity_ = 0;  // degrees per second

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> attached_;
  size_t worldIndex_ = 0;
  unsigned syncedVersion_ = 0;
  bool massDirty_ = true;
  bool leaving_ = false;  // the body is going away; colliders must not attach to it
  bool missingWorldReported_ = false;
  Vec2 pendingForce_{};
  float pendingTorque_ = 0;
  bool hasMoveTarget_ = false;
  Vec2 moveTarget_{};
  bool hasMoveRotation_ = false;
  float moveRotation_ = 0;  // degrees
  // State of the current step.
  bool restoreVelocity_ = false;
  Vec2 savedVelocity_{};
  bool restoreAngular_ = false;
  float savedAngular_ = 0;
  Vec2 frozenPosition_{};
  Vec2 preStepVelocity_{};
  Vec2 earlierPreStepVelocity_{};  // the one before, for the contact tracker
  uint64_t preStepSerial_ = 0;     // the world's step that set preStepVelocity_
  bool awakeBeforeStep_ = false;
};

}  // namespace nr
