#pragma once
// Base of the 2D colliders. A collider attaches to the nearest enabled Rigidbody2D on its object
// or an ancestor, placed at its pose relative to that body and scaled by its lossy scale; without
// one it gets a static body of its own that follows its transform. Enabling the component adds its
// shapes to the world, disabling it removes them (and ends its contacts).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/physics/Bounds2D.h"
#include "platform/physics/LayerMask.h"

class b2Body;
class b2Fixture;
class b2Contact;

namespace nr {

class FixtureBuilder;
class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
  NR_COMPONENT(Collider2D, Component)

 public:
  static void Reflect(TypeBuilder<Collider2D>& t);
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);
  // Used for the body's mass distribution, and for its mass when the body uses auto mass. A trigger
  // adds no mass (unless every collider of its body is a trigger).
  float density() const { return density_; }
  void SetDensity(float density);

  // The body this collider moves with, or null for static geometry.
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
  // World-space box around the shapes; an empty box at the object's position when there are none.
  Bounds2D bounds() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  // Contacts as of the last step, triggers included.
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(int layerMask = kAllLayers) const;

  // Shapes are (re)built lazily, before the next step or query, so that a run of setter calls
  // builds once. Refresh marks them for rebuilding after fields were changed directly (setters do
  // this themselves); shapeCount and fixtures build first if needed.
  void Refresh();
  int shapeCount() const;
  const std::vector<b2Fixture*>& fixtures() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider2D() = default;
  // Adds the shapes in collider space (offset included) through `b`. Report bad geometry by
  // returning false; `b.problem()` says what was wrong.
  virtual bool BuildShapes(FixtureBuilder& b) const = 0;

 private:
  template <class F>
  void ForEachOwnContact(F&& f);  // every contact of the body that involves this collider
  friend class BodyParking;
  friend class ContactTracker;
  friend class PhysicsQueries;
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  Affine2 ComputeToBody() const;
  void AttachTo(Rigidbody2D* rb);
  void Detach();
  void DestroyFixtures();
  void BuildFixtures(const Affine2& toBody);
  void MarkShapesDirty();
  void RebuildShapes();
  void EnsureShapes() const;
  void Refilter();
  void SyncFromTransform();
  void ForgetWorld();
  void WakeTouching() const;

  bool isTrigger_ = false;
  Vec2 offset_{};
  float density_ = 1.0f;
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;

  PhysicsWorld* world_ = nullptr;
  bool registered_ = false;
  Rigidbody2D* rigidbody_ = nullptr;
  b2Body* body_ = nullptr;  // the attached body's, or an own static body
  bool ownsBody_ = false;
  bool shapesDirty_ = false;
  std::vector<b2Fixture*> fixtures_;
  Affine2 builtToBody_{};
  unsigned syncedVersion_ = 0;
  int builtLayer_ = -1;
  uint32_t id_ = 0;  // creation order in the world, for a deterministic contact order
  // The contact hooks overridden on this collider's object and its body's, as the contact tracker
  // last found them, and what that finding was for.
  uint32_t contactHooks_ = 0;
  uint64_t contactHooksVersion_ = ~uint64_t{0};
  const Rigidbody2D* contactHooksBody_ = nullptr;
  size_t worldIndex_ = 0;
  bool problemReported_ = false;
  bool missingWorldReported_ = false;
};

}  // namespace nr
