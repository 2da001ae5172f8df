/*
 * Couples one component to one Box2D body, which exists from OnEnable until OnDisable or
 * destruction. While it exists, velocity and pose are read from Box2D; otherwise the stored fields
 * and the transform answer. Setters stir the body so that the world visits it again. Impulses,
 * velocities and teleports act at once, while forces and move targets wait for BeforeStep. Around
 * a step the order is SyncFromTransform, BeforeStep, Box2D's step, then AfterStep, which undoes
 * temporary velocities and writes the pose back. Angles are degrees on the outside and radians in
 * Box2D.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace nr {

namespace {

// Lower bound for the mass given to Box2D and for the divisor in AddForce, so a zero or negative
// mass_ cannot cause a division by zero.
constexpr float kMinMass = 1e-4f;

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// The z part of the 3D cross product, which is the torque of force b at lever a: lever (1, 0) with
// force (0, 2) gives 2, counter-clockwise.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
  t.Field("bodyType", &Rigidbody2D::bodyType_)
      .Field("simulated", &Rigidbody2D::simulated_)
      .Field("useAutoMass", &Rigidbody2D::useAutoMass_)
      .Field("mass", &Rigidbody2D::mass_)
      .Field("linearDrag", &Rigidbody2D::linearDrag_)
      .Field("angularDrag", &Rigidbody2D::angularDrag_)
      .Field("gravityScale", &Rigidbody2D::gravityScale_)
      .Field("constraints", &Rigidbody2D::constraints_)
      .Field("collisionDetection", &Rigidbody2D::collisionDetection_)
      .Field("velocity", &Rigidbody2D::velocity_)
      .Field("angularVelocity", &Rigidbody2D::angularVelocity_);
}

Rigidbody2D::~Rigidbody2D() {
  // Normally OnDisable has already removed the body. Freed without it, the colliders let go
  // (they are being freed too, or re-attach at the next step).
  if (world_ && body_) {
    for (Collider2D* c : attached_) {
      c->DestroyFixtures();
      c->rigidbody_ = nullptr;
      c->body_ = nullptr;
      c->syncedVersion_ = 0;
    }
    attached_.clear();
    // The colliders were detached above, so none is left for the world to move to another body.
    world_->UnregisterBody(*this, false);
  }
}

// ---- lifecycle ----

void Rigidbody2D::OnEnable() {
  world_ = PhysicsWorld::Find(scene());  // set only while the body exists
  if (!world_) {
    if (!missingWorldReported_) {
      missingWorldReported_ = true;
      runtime().LogError("Rigidbody2D on \"" + gameObject().Path() + "\": the scene has no physics world");
    }
    return;
  }
  CreateBody();
  // Dropping world_ when no body came back keeps the rule that a set world_ means a set body_.
  if (body_) world_->RegisterBody(*this);
  else world_ = nullptr;
}

void Rigidbody2D::OnDisable() {
  if (!world_ || !body_) return;
  // Read before the body leaves the world, so that CreateBody can start with the same motion when
  // the component is enabled again.
  velocity_ = ToVec2(body_->GetLinearVelocity());
  angularVelocity_ = body_->GetAngularVelocity() * math::kRad2Deg;
  world_->UnregisterBody(*this, true);
  world_ = nullptr;
}

// Needs world_ to be set. Box2D asserts on poses, velocities and damping that are not finite, so
// such values are replaced here, while the fields keep what they were given.
void Rigidbody2D::CreateBody() {
  const Transform& t = transform();
  Vec2 p = t.position().xy();
  b2BodyDef def;
  def.type = ToB2(bodyType_);
  def.position = IsFinite(p) ? ToB2(p) : b2Vec2(0, 0);
  def.angle = Finite(t.rotation() * math::kDeg2Rad, 0);
  def.linearVelocity = IsFinite(velocity_) ? ToB2(velocity_) : b2Vec2(0, 0);
  def.angularVelocity = freezeRotation() ? 0 : Finite(angularVelocity_ * math::kDeg2Rad, 0);
  def.linearDamping = std::max(0.0f, Finite(linearDrag_, 0));
  def.angularDamping = std::max(0.0f, Finite(angularDrag_, 0));
  def.gravityScale = Finite(gravityScale_, 1);
  def.fixedRotation = freezeRotation();
  def.bullet = collisionDetection_ == CollisionDetectionMode2D::Continuous;
  def.enabled = simulated_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->CreateBody(def);
  // The body was just placed from this version of the transform, so SyncFromTransform has nothing
  // to do until it changes again.
  syncedVersion_ = t.version();
  massDirty_ = true;
}

// Only lets go of the pointers and calls nothing in the world or Box2D; afterwards the getters
// answer from the stored fields and the transform.
void Rigidbody2D::ForgetWorld() {
  world_ = nullptr;
  body_ = nullptr;
  attached_.clear();
}

// ---- mass ----

void Rigidbody2D::EnsureMass() {
  if (world_) world_->FlushShapes();  // the mass comes from the shapes
  if (!body_ || !massDirty_) return;
  // Cleared for static and kinematic bodies too, which have no mass in Box2D; SetBodyType marks it
  // again when the type changes.
  massDirty_ = false;
  if (body_->GetType() != b2_dynamicBody) return;

  // Box2D's own fixtures carry no density (see Collider2D); sum the shapes here, in double.
  // Triggers (a weapon's hit box, a sensor) weigh nothing: switching one on must not shift the
  // body's balance. Only a body made of triggers alone spreads its mass over them.
  bool anySolid = false;
  for (const b2Fixture* f = body_->GetFixtureList(); f && !anySolid; f = f->GetNext()) anySolid = !f->IsSensor();
  // Adds up mass, mass times centre, and inertia about the body origin. Masses 1 and 3 centred at
  // x = 0 and x = 4 give m = 4 and cx = 12, so the centre lies at x = 3. With unit density the
  // mass is simply the area.
  auto sum = [&](bool unitDensity, double& m, double& cx, double& cy, double& inertia) {
    m = cx = cy = inertia = 0;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
      if (anySolid && f->IsSensor()) continue;
      const Collider2D* c = ColliderOf(f);
      float density = unitDensity ? 1.0f : (c ? std::max(0.0f, Finite(c->density(), 0)) : 0.0f);
      b2MassData md;
      f->GetShape()->ComputeMass(&md, density);
      m += md.mass;
      cx += static_cast<double>(md.mass) * md.center.x;
      cy += static_cast<double>(md.mass) * md.center.y;
      inertia += md.I;
    }
  };
  double m, cx, cy, inertia;
  sum(false, m, cx, cy, inertia);
  if (m <= 0) sum(true, m, cx, cy, inertia);  // all densities zero: spread the mass by area

  // After the zero-density fallback m is the total area, so auto mass then equals the area.
  if (useAutoMass_ && m > 0) mass_ = static_cast<float>(m);
  float mass = std::max(kMinMass, Finite(mass_, 1));
  b2MassData out;
  out.mass = mass;
  out.center = b2Vec2(0, 0);
  // Stays zero when there are no shapes or the central part is too small to survive rounding;
  // torque then does not turn the body.
  out.I = 0;
  if (m > 0) {
    out.center = b2Vec2(static_cast<float>(cx / m), static_cast<float>(cy / m));
    // The parallel axis rule moves the inertia to the centre of mass, then it is scaled to the
    // real mass. With m = 4, centre x = 3 and inertia 52, central is 52 - 36 = 16; for mass 2 that
    // becomes 8, the offset term is 18 and Box2D is given 26.
    double central = inertia - m * (static_cast<double>(out.center.x) * out.center.x +
                                    static_cast<double>(out.center.y) * out.center.y);
    float scaled = static_cast<float>(central * (mass / m));
    float offsetTerm = mass * (out.center.x * out.center.x + out.center.y * out.center.y);
    // Box2D takes the inertia about the body origin and subtracts the offset term again in float;
    // keep the central part well above that rounding so that it stays positive.
    if (scaled > 0 && scaled > 1e-5f * offsetTerm) out.I = scaled + offsetTerm;
  }
  body_->SetMassData(&out);
}

// Pending mass changes are worked out first, hence the const_cast. Box2D reports inertia about the
// body origin, so the offset term is taken off to give it about the centre of mass.
float Rigidbody2D::inertia() const {
  const_cast<Rigidbody2D*>(this)->EnsureMass();
  return body_ ? body_->GetInertia() - body_->GetMass() * b2Dot(body_->GetLocalCenter(), body_->GetLocalCenter()) : 0;
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
  const_cast<Rigidbody2D*>(this)->EnsureMass();
  return body_ ? ToVec2(body_->GetWorldCenter()) : transform().position().xy();
}

// ---- tuning ----

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  Stir();
  bodyType_ = type;
  if (!body_) return;
  // SetType makes Box2D recompute the mass from fixtures that carry no density, so EnsureMass puts
  // the real one back at once.
  body_->SetType(ToB2(type));
  massDirty_ = true;
  EnsureMass();
}

void Rigidbody2D::SetSimulated(bool on) {
  Stir();
  simulated_ = on;
  if (body_) body_->SetEnabled(on);
}

// Reaches Box2D at the next EnsureMass. With auto mass on, the sum over the shapes replaces this
// value there.
void Rigidbody2D::SetMass(float mass) {
  Stir();
  mass_ = mass;
  massDirty_ = true;
}

void Rigidbody2D::SetUseAutoMass(bool on) {
  Stir();
  useAutoMass_ = on;
  massDirty_ = true;
}

void Rigidbody2D::SetGravityScale(float scale) {
  Stir();
  gravityScale_ = scale;
  if (body_) {
    body_->SetGravityScale(Finite(scale, 1));
    // Changing the scale does not wake a Box2D body, so one asleep in mid-air at scale 0 would
    // otherwise stay hanging.
    body_->SetAwake(true);
  }
}

void Rigidbody2D::SetLinearDrag(float drag) {
  Stir();
  linearDrag_ = drag;
  if (body_) body_->SetLinearDamping(std::max(0.0f, Finite(drag, 0)));
}

void Rigidbody2D::SetAngularDrag(float drag) {
  Stir();
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(std::max(0.0f, Finite(drag, 0)));
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
  Stir();
  constraints_ = c;
  if (!body_) return;
  body_->SetFixedRotation(freezeRotation());  // Box2D recomputes its own mass here
  massDirty_ = true;
  EnsureMass();
  // Lifting a freeze may let the body move again, which it would not do while asleep.
  body_->SetAwake(true);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  // Clears only the rotation bit, so position freezes survive either way.
  int bits = static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  if (freeze) bits |= static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  SetConstraints(static_cast<RigidbodyConstraints2D>(bits));
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  Stir();
  collisionDetection_ = mode;
  if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

// ---- motion ----

Vec2 Rigidbody2D::velocity() const { return body_ ? ToVec2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 v) {
  Stir();
  if (!IsFinite(v)) return;
  velocity_ = v;
  // Box2D ignores this on a static body, and wakes a sleeping one when the velocity is not zero.
  if (body_) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * math::kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  Stir();
  if (!std::isfinite(degreesPerSecond) || freezeRotation()) return;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
}

Vec2 Rigidbody2D::position() const { return body_ ? ToVec2(body_->GetPosition()) : transform().position().xy(); }

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * math::kRad2Deg : transform().rotation(); }

// Teleports at once, without sweeping through what lies between. WriteTransform also records the
// new transform version, so the next sync does not take this for a move by game code. MovePosition
// instead travels there during the step.
void Rigidbody2D::SetPosition(Vec2 p) {
  Stir();
  if (!IsFinite(p)) return;
  if (body_) {
    body_->SetTransform(ToB2(p), body_->GetAngle());
    body_->SetAwake(true);
    WriteTransform();
  } else {
    Vec3 cur = transform().position();
    transform().SetPosition({p.x, p.y, cur.z});
  }
}

void Rigidbody2D::SetRotation(float degrees) {
  Stir();
  if (!std::isfinite(degrees)) return;
  if (body_) {
    body_->SetTransform(body_->GetPosition(), degrees * math::kDeg2Rad);
    body_->SetAwake(true);
    WriteTransform();
  } else {
    transform().SetRotation(degrees);
  }
}

// Only notes the target, so the last call before a step wins; BeforeStep turns it into a velocity.
void Rigidbody2D::MovePosition(Vec2 p) {
  Stir();
  if (!IsFinite(p)) return;
  moveTarget_ = p;
  hasMoveTarget_ = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
  Stir();
  if (!std::isfinite(degrees)) return;
  moveRotation_ = degrees;
  hasMoveRotation_ = true;
}

// Forces gather until the next BeforeStep, even while there is no body. An impulse changes the
// velocity now, which is why the mass must be current first. Without a body it goes into the
// stored velocity: impulse 6 on mass 2 adds 3.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  Stir();
  if (!IsFinite(force)) return;
  if (mode == ForceMode2D::Force) {
    pendingForce_ += force;
    return;
  }
  if (body_) {
    if (body_->GetType() != b2_dynamicBody) return;
    EnsureMass();
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    velocity_ += force / std::max(kMinMass, mass_);
  }
}

// Turns the force by the body's current rotation: at 90 degrees, local (1, 0) becomes world (0,
// 1).
void Rigidbody2D::AddRelativeForce(Vec2 localForce, ForceMode2D mode) {
  float r = rotation() * math::kDeg2Rad;
  float c = std::cos(r), s = std::sin(r);
  AddForce({c * localForce.x - s * localForce.y, s * localForce.x + c * localForce.y}, mode);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  Stir();
  if (!IsFinite(force) || !IsFinite(worldPoint)) return;
  if (mode == ForceMode2D::Force) {
    pendingForce_ += force;
    // The lever is measured from the centre of mass at the time of the call, so moving the body
    // before the step does not alter the torque.
    pendingTorque_ += Cross(worldPoint - worldCenterOfMass(), force);
    return;
  }
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  EnsureMass();
  body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  Stir();
  if (!std::isfinite(torque)) return;
  // Scaled like the angles, so 180 becomes about 3.14. pendingTorque_ is always in Box2D's unit,
  // which lets AddForceAtPosition add to it directly.
  const float radians = torque * math::kDeg2Rad;
  if (mode == ForceMode2D::Force) {
    pendingTorque_ += radians;
    return;
  }
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  EnsureMass();
  body_->ApplyAngularImpulse(radians, true);
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
  return body_ ? ToVec2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : velocity_;
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::Sleep() {
  Stir();
  // Putting a body to sleep also zeroes its velocities and forces in Box2D.
  if (body_) body_->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
  Stir();
  if (body_) body_->SetAwake(true);
}

// The stir matters as much as the flag: a resting body is not visited by the step, so its mass
// would stay stale.
void Rigidbody2D::MarkMassDirty() {
  massDirty_ = true;
  Stir();
}

void Rigidbody2D::Stir() const {
  if (world_) world_->Stir(*this);
}

// A body with a frozen axis never counts as settled, because its position is held by hand around
// each step.
bool Rigidbody2D::Settled() const {
  // Asleep through the whole step with nothing waiting for the next: the loops around the step
  // would find nothing to do for it until something stirs it.
  return body_ && !awakeBeforeStep_ && !body_->IsAwake() && !massDirty_ && !hasMoveTarget_ && !hasMoveRotation_ &&
         !restoreVelocity_ && !restoreAngular_ && pendingForce_.x == 0 && pendingForce_.y == 0 && pendingTorque_ == 0 &&
         !HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX) &&
         !HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY);
}

bool Rigidbody2D::IsTouching(const Collider2D& collider) const {
  if (!body_) return false;
  // Box2D lists a contact as soon as the bounding boxes overlap, so IsTouching has to confirm that
  // the shapes really meet.
  for (b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
    const b2Contact* c = ce->contact;
    if (!c->IsTouching()) continue;
    if (ColliderOf(c->GetFixtureA()) == &collider || ColliderOf(c->GetFixtureB()) == &collider) return true;
  }
  return false;
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const {
  if (!body_) return false;
  for (b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
    const b2Contact* c = ce->contact;
    if (!c->IsTouching()) continue;
    // This body's fixture can be on either side of a contact, so the other side is picked by
    // comparing bodies.
    const b2Fixture* other = c->GetFixtureA()->GetBody() == body_ ? c->GetFixtureB() : c->GetFixtureA();
    const Collider2D* oc = ColliderOf(other);
    if (oc && MaskHasLayer(layerMask, oc->gameObject().layer())) return true;
  }
  return false;
}

// ---- the step ----

void Rigidbody2D::SyncFromTransform() {
  if (!body_) return;
  const Transform& t = transform();
  unsigned v = t.version();
  if (v == syncedVersion_) return;
  // Recorded before the checks below, so a pose that is not finite is skipped once and not looked
  // at again until the transform changes.
  syncedVersion_ = v;
  Vec2 p = t.position().xy();
  float a = t.rotation() * math::kDeg2Rad;
  if (!IsFinite(p) || !std::isfinite(a)) return;
  b2Vec2 bp = body_->GetPosition();
  // Grows with the coordinates as float rounding does: about 0.0001 at (100, 0). Without it,
  // rounding in the transform would count as a teleport and keep waking the body.
  float tol = 1e-6f * (1.0f + std::fabs(p.x) + std::fabs(p.y));
  if (std::fabs(p.x - bp.x) <= tol && std::fabs(p.y - bp.y) <= tol && std::fabs(a - body_->GetAngle()) <= 1e-6f) return;
  body_->SetTransform(ToB2(p), a);  // moved by game code or carried by a moving parent
  body_->SetAwake(true);
  // SetTransform does not wake neighbours, so a sleeping box would stay in the air after its
  // platform was moved away.
  for (b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) world_->Wake(ce->other);
}

void Rigidbody2D::BeforeStep(float dt) {
  if (!body_) return;
  EnsureMass();
  // Contacts change the velocity during the step, so the value from before it is kept, along with
  // the one from the previous visit. The serial tells which step it belongs to, since resting
  // bodies skip this method.
  earlierPreStepVelocity_ = preStepVelocity_;
  preStepVelocity_ = ToVec2(body_->GetLinearVelocity());
  preStepSerial_ = world_->stepSerial_;
  // Read before the forces and moves below can wake the body; AfterStep and Settled both rely on
  // it.
  awakeBeforeStep_ = body_->IsAwake();
  const b2BodyType type = body_->GetType();
  if (type == b2_dynamicBody) {
    if (pendingForce_.x != 0 || pendingForce_.y != 0) body_->ApplyForceToCenter(ToB2(pendingForce_), true);
    if (pendingTorque_ != 0 && !freezeRotation()) body_->ApplyTorque(pendingTorque_, true);
  }
  // Dropped for every body type, so forces queued on a kinematic or static body do not burst out
  // once it becomes dynamic.
  pendingForce_ = {};
  pendingTorque_ = 0;
  if (type == b2_staticBody) {
    hasMoveTarget_ = hasMoveRotation_ = false;
    return;
  }
  if (hasMoveTarget_ && dt > 0) {
    // The move is made as a velocity that covers the distance in one step, so a dynamic body can
    // still be stopped by contacts: from x = 2 to 3 with dt 0.02 it is 50. AfterStep restores the
    // saved velocity, so the move leaves no speed behind.
    savedVelocity_ = ToVec2(body_->GetLinearVelocity());
    restoreVelocity_ = true;
    body_->SetLinearVelocity(ToB2((moveTarget_ - ToVec2(body_->GetPosition())) / dt));
    body_->SetAwake(true);
  }
  hasMoveTarget_ = false;
  if (hasMoveRotation_ && dt > 0 && !freezeRotation()) {
    savedAngular_ = body_->GetAngularVelocity();
    restoreAngular_ = true;
    // The difference is not wrapped: from 350 degrees, a target of 370 asks for 20 forward and a
    // target of 10 for 340 back.
    body_->SetAngularVelocity((moveRotation_ * math::kDeg2Rad - body_->GetAngle()) / dt);
    body_->SetAwake(true);
  }
  hasMoveRotation_ = false;
  // Box2D has no per-axis lock: hold the frozen coordinates by hand around the step.
  bool fx = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX);
  bool fy = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY);
  if (fx || fy) {
    // Comes after the move target has set its velocity, so a frozen axis wins over MovePosition.
    frozenPosition_ = ToVec2(body_->GetPosition());
    b2Vec2 v = body_->GetLinearVelocity();
    if (fx) v.x = 0;
    if (fy) v.y = 0;
    body_->SetLinearVelocity(v);
  }
}

void Rigidbody2D::AfterStep() {
  if (!body_ || body_->GetType() == b2_staticBody) return;
  // A body that fell asleep during this step still moved in it.
  bool moved = awakeBeforeStep_ || body_->IsAwake();
  // Restoring comes before the frozen axes are handled, so a saved velocity cannot bring back
  // speed along one of them.
  if (restoreVelocity_) {
    body_->SetLinearVelocity(ToB2(savedVelocity_));
    restoreVelocity_ = false;
    moved = true;
  }
  if (restoreAngular_) {
    body_->SetAngularVelocity(savedAngular_);
    restoreAngular_ = false;
    moved = true;
  }
  bool fx = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX);
  bool fy = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY);
  if (fx || fy) {
    b2Vec2 p = body_->GetPosition();
    b2Vec2 held(fx ? frozenPosition_.x : p.x, fy ? frozenPosition_.y : p.y);
    // Contacts may have pushed the body along a frozen axis. The pose is set only if it differs,
    // which spares Box2D needless collision updates.
    if (held.x != p.x || held.y != p.y) body_->SetTransform(held, body_->GetAngle());
    b2Vec2 v = body_->GetLinearVelocity();
    if ((fx && v.x != 0) || (fy && v.y != 0)) body_->SetLinearVelocity(b2Vec2(fx ? 0 : v.x, fy ? 0 : v.y));
  }
  // Written after the frozen coordinates are put back, so the transform never shows the drift.
  if (moved) WriteTransform();
  // Keeps the stored copies current for the time when there is no body to ask.
  velocity_ = ToVec2(body_->GetLinearVelocity());
  angularVelocity_ = body_->GetAngularVelocity() * math::kRad2Deg;
}

// Needs a body. The transform's own z is kept, since Box2D knows only x and y.
void Rigidbody2D::WriteTransform() {
  Transform& t = transform();
  b2Vec2 p = body_->GetPosition();
  t.SetPosition({p.x, p.y, t.position().z});
  t.SetRotation(body_->GetAngle() * math::kRad2Deg);
  // Taken after both writes, as they change the version; an older number would make the next sync
  // treat this pose as moved by game code.
  syncedVersion_ = t.version();
}

}  // namespace nr
