/*
 * Keeps a collider's Box2D fixtures in step with its transform, its settings and the body it
 * belongs to. Enabling registers it with the world and attaches it to a body, which only queues
 * the shapes; RebuildShapes later replaces the fixtures, using the pose from ComputeToBody.
 * SyncFromTransform picks the cheapest answer to a change: refilter, re-attach, move the own
 * static body or queue a rebuild. Material and trigger setters change live fixtures in place,
 * while bounds and point tests have pending shapes built first. Contacts are found by walking the
 * body's contact list, which colliders on one body share.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/FixtureBuilder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

namespace {

// Absolute tolerances absorb the rounding of ComputeToBody, so a child carried along by its body
// is not rebuilt for it: a difference of 0.00005 passes, 0.001 does not. A NaN entry fails its
// comparison and counts as a change.
bool NearlyEqual(const Affine2& x, const Affine2& y) {
  constexpr float kLinear = 1e-4f, kTranslation = 1e-4f;
  return std::fabs(x.a - y.a) <= kLinear && std::fabs(x.b - y.b) <= kLinear && std::fabs(x.c - y.c) <= kLinear &&
         std::fabs(x.d - y.d) <= kLinear && std::fabs(x.tx - y.tx) <= kTranslation &&
         std::fabs(x.ty - y.ty) <= kTranslation;
}

// Position and rotation only, as a Box2D body has no scale. (a, b) is the image of the x axis and
// (c, d) that of the y axis: at 90 degrees they are (0, 1) and (-1, 0).
Affine2 RigidFrame(const Transform& t) {
  Vec2 p = t.position().xy();
  float r = t.rotation() * math::kDeg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return Affine2{c, s, -s, c, p.x, p.y};
}

// The first extent replaces the box and later ones widen it. Without `any`, bounds() would also
// enclose the object's position, which it starts from, even when an offset puts the shapes
// elsewhere.
void Grow(Bounds2D& b, bool& any, Vec2 lo, Vec2 hi) {
  if (!any) {
    b = {lo, hi};
    any = true;
    return;
  }
  b.min = {std::min(b.min.x, lo.x), std::min(b.min.y, lo.y)};
  b.max = {std::max(b.max.x, hi.x), std::max(b.max.y, hi.y)};
}

}  // namespace

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
  t.Field("isTrigger", &Collider2D::isTrigger_)
      .Field("offset", &Collider2D::offset_)
      .Field("density", &Collider2D::density_)
      .Field("friction", &Collider2D::friction_)
      .Field("bounciness", &Collider2D::bounciness_);
}

Collider2D::~Collider2D() {
  // Normally OnDisable has already taken the shapes out; this covers a collider freed without it.
  if (world_) {
    world_->UnregisterCollider(*this);
    DestroyFixtures();
    if (rigidbody_) {
      auto& list = rigidbody_->attached_;
      list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    if (ownsBody_ && body_) world_->DestroyBody(body_);
  }
}

// ---- lifecycle ----

void Collider2D::OnEnable() {
  PhysicsWorld* world = PhysicsWorld::Find(scene());
  if (!world) {
    // The flag keeps repeated enabling from logging the same error again.
    if (!missingWorldReported_) {
      missingWorldReported_ = true;
      runtime().LogError(GetType().name + " on \"" + gameObject().Path() + "\": the scene has no physics world");
    }
    return;
  }
  world_ = world;  // set only while registered
  world_->RegisterCollider(*this);
  AttachTo(world_->BodyFor(*this));
}

void Collider2D::OnDisable() {
  if (!world_) return;
  world_->UnregisterCollider(*this);  // queues the exit callbacks of its contacts
  Detach();
  // Cleared last: Detach needs the world to restore a parked body and to destroy an own static
  // one.
  world_ = nullptr;
}

void Collider2D::OnDestroy() {
  // Exit callbacks that name this collider must reach their receivers while it still exists.
  if (PhysicsWorld* world = PhysicsWorld::Find(scene())) world->FlushContactEvents();
}

// Drops the links without calling Box2D or editing the body's attached list, so unlike Detach it
// works when those pointers can no longer be followed.
void Collider2D::ForgetWorld() {
  world_ = nullptr;
  registered_ = false;
  rigidbody_ = nullptr;
  body_ = nullptr;
  ownsBody_ = false;
  shapesDirty_ = false;
  fixtures_.clear();
}

// ---- attachment ----

Affine2 Collider2D::ComputeToBody() const {
  const Transform& frame = rigidbody_ ? rigidbody_->transform() : transform();
  return RigidFrame(frame).Inverse() * transform().localToWorld();
}

void Collider2D::AttachTo(Rigidbody2D* rb) {
  Detach();
  if (!world_) return;
  rigidbody_ = rb;
  if (rb) {
    // Comes before body_ is read, because a parked body gets its own b2Body back here.
    world_->parking_.Restore(*rb);
    body_ = rb->body_;
    rb->attached_.push_back(this);
  } else {
    const Transform& t = transform();
    body_ = world_->CreateStaticBody(t.position().xy(), t.rotation() * math::kDeg2Rad);
    ownsBody_ = body_ != nullptr;
  }
  // Recording version and layer now keeps the next SyncFromTransform from repeating this work.
  syncedVersion_ = transform().version();
  builtLayer_ = gameObject().layer();
  MarkShapesDirty();
}

void Collider2D::Detach() {
  DestroyFixtures();
  if (rigidbody_) {
    auto& list = rigidbody_->attached_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    rigidbody_->MarkMassDirty();
    rigidbody_ = nullptr;
  }
  if (ownsBody_ && body_ && world_) world_->DestroyBody(body_);
  body_ = nullptr;
  ownsBody_ = false;
}

void Collider2D::DestroyFixtures() {
  if (fixtures_.empty()) return;
  // A parked body's shapes leave as its own would have (waking it): it gets its body back first.
  if (rigidbody_ && world_) world_->parking_.Restore(*rigidbody_);
  // Has to precede the loop: destroying a fixture also removes the contacts through which its
  // neighbours are found.
  WakeTouching();  // bodies resting on these shapes must notice that they are gone
  for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  fixtures_.clear();
  if (rigidbody_) rigidbody_->MarkMassDirty();
}

void Collider2D::BuildFixtures(const Affine2& toBody) {
  // Stored even if no shape results, so that SyncFromTransform compares against the last pose
  // tried and an object left at scale 0 is not queued again.
  builtToBody_ = toBody;
  if (!body_) return;
  // Scaled to nothing (an object popping in from scale 0): no shape until it has a size again.
  float sx = toBody.a * toBody.a + toBody.b * toBody.b, sy = toBody.c * toBody.c + toBody.d * toBody.d;
  // These are squared axis lengths, so the limit is a scale of about 0.000001. The negated
  // comparison also turns NaN away.
  if (!(sx > 1e-12f) || !(sy > 1e-12f)) return;
  b2FixtureDef def;
  def.isSensor = isTrigger_;
  // The field keeps the value as set and only Box2D gets the clamped one; it mixes friction as the
  // square root of a product, which a negative factor could turn into NaN.
  def.friction = std::max(0.0f, friction_);
  def.restitution = std::max(0.0f, bounciness_);
  def.density = 0;  // the body's mass is computed by Rigidbody2D from the colliders' densities
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  FixtureBuilder builder(*body_, toBody, def, fixtures_);
  // BuildShapes stands first so that it runs even after a problem was reported; only the message
  // is held back, until Refresh allows it again.
  if (!BuildShapes(builder) && !problemReported_) {
    problemReported_ = true;
    runtime().LogError(GetType().name + " on \"" + gameObject().Path() + "\": " + builder.problem() +
                       (builder.added() > 0 ? "; that part was left out" : "; it has no shape"));
  }
  if (rigidbody_) rigidbody_->MarkMassDirty();
}

void Collider2D::Refresh() {
  problemReported_ = false;
  MarkShapesDirty();
}

void Collider2D::MarkShapesDirty() {
  // The flag keeps the collider from being queued twice before a rebuild. Without a world nothing
  // is queued, as AttachTo marks the shapes on enabling.
  if (!world_ || shapesDirty_) return;
  shapesDirty_ = true;
  world_->dirtyShapes_.push_back(this);
}

void Collider2D::RebuildShapes() {
  // Cleared even when there is no body, or later changes could never queue this collider again.
  shapesDirty_ = false;
  if (!body_) return;
  DestroyFixtures();
  BuildFixtures(ComputeToBody());
}

void Collider2D::EnsureShapes() const {
  if (shapesDirty_ && world_) world_->FlushShapes();
}

int Collider2D::shapeCount() const {
  EnsureShapes();
  return static_cast<int>(fixtures_.size());
}

const std::vector<b2Fixture*>& Collider2D::fixtures() const {
  EnsureShapes();
  return fixtures_;
}

// Box2D does not reconsider existing pairs by itself when a layer changes; Refilter makes it ask
// again for these fixtures.
void Collider2D::Refilter() {
  if (rigidbody_ && world_) world_->parking_.Restore(*rigidbody_);  // refiltering wakes the body
  for (b2Fixture* f : fixtures_) f->Refilter();
  WakeTouching();
}

void Collider2D::WakeTouching() const {
  if (!body_ || !world_) return;
  world_->Wake(body_);  // a no-op for static bodies
  for (b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
    const b2Contact* c = ce->contact;
    // The list also holds contacts of other colliders on the same body, whose neighbours are left
    // alone. Pairs whose boxes merely overlap are woken too, as IsTouching is not asked.
    if (ColliderOf(c->GetFixtureA()) == this || ColliderOf(c->GetFixtureB()) == this) world_->Wake(ce->other);
  }
}

void Collider2D::SyncFromTransform() {
  if (!world_ || !registered_) return;
  // Checked before the version, since the early return below would hide a layer change on an
  // object that did not move.
  int layer = gameObject().layer();
  if (layer != builtLayer_) {
    builtLayer_ = layer;
    Refilter();
  }
  unsigned v = transform().version();
  if (v == syncedVersion_) return;
  syncedVersion_ = v;
  Rigidbody2D* want = world_->BodyFor(*this);
  // A missing body, left by a failed creation, is tried again here once the transform changes.
  if (want != rigidbody_ || !body_) {
    AttachTo(want);  // re-parented under another body, or out from under one
    return;
  }
  if (ownsBody_) {
    const Transform& t = transform();
    Vec2 p = t.position().xy();
    float a = t.rotation() * math::kDeg2Rad;
    // Non-finite poses never reach Box2D. The distance limit is squared, so moves up to 0.000001
    // units are ignored and do not wake neighbours.
    if (IsFinite(p) && std::isfinite(a) &&
        ((p - ToVec2(body_->GetPosition())).SqrLength() > 1e-12f || std::fabs(a - body_->GetAngle()) > 1e-7f)) {
      body_->SetTransform(ToB2(p), a);
      WakeTouching();
    }
  }
  // For an own static body, position and rotation cancel out, so moving it keeps its fixtures and
  // only a change of scale or skew rebuilds them.
  if (!NearlyEqual(ComputeToBody(), builtToBody_)) MarkShapesDirty();
}

// ---- properties ----

void Collider2D::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  // Box2D reports no new contact when a touching pair turns into a trigger or back. Marking the
  // pairs lets the next collect send the exit of the old kind and the enter of the new.
  if (world_) world_->tracker_.TriggerChanged(*this);
  // Shapes still waiting for a rebuild take the new value from the field instead.
  for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
  if (rigidbody_) rigidbody_->MarkMassDirty();  // triggers carry no mass
  WakeTouching();
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  Refresh();
}

// The next edge is read after `f` returns, so `f` must not destroy the contact.
template <class F>
void Collider2D::ForEachOwnContact(F&& f) {
  if (!body_) return;
  for (b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next)
    if (ColliderOf(ce->contact->GetFixtureA()) == this || ColliderOf(ce->contact->GetFixtureB()) == this)
      f(*ce->contact);
}

void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  for (b2Fixture* f : fixtures_) f->SetFriction(std::max(0.0f, friction));
  // A contact stores its mixed friction when it is created, so changing the fixtures alone would
  // reach only later contacts.
  ForEachOwnContact([](b2Contact& c) { c.ResetFriction(); });  // touching pairs take the new value
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  for (b2Fixture* f : fixtures_) f->SetRestitution(std::max(0.0f, bounciness));
  ForEachOwnContact([](b2Contact& c) { c.ResetRestitution(); });
}

// Needs no rebuild, as the fixtures carry density 0; only the body's mass has to be computed
// again.
void Collider2D::SetDensity(float density) {
  density_ = density;
  if (rigidbody_) rigidbody_->MarkMassDirty();
}

// ---- queries ----

Bounds2D Collider2D::bounds() const {
  EnsureShapes();
  Vec2 here = transform().position().xy();
  Bounds2D out{here, here};
  if (!body_) return out;
  bool any = false;
  for (const b2Fixture* f : fixtures_) {
    const QueryShape q = BodyParking::ForQuery(world_ ? &world_->parking_ : nullptr, *f);
    const b2Shape* shape = &q.shape;
    const b2Transform& xf = q.xf;
    switch (shape->GetType()) {
      case b2Shape::e_circle: {
        auto* c = static_cast<const b2CircleShape*>(shape);
        Vec2 p = ToVec2(b2Mul(xf, c->m_p));
        Vec2 r{c->m_radius, c->m_radius};
        Grow(out, any, p - r, p + r);
        break;
      }
      case b2Shape::e_polygon: {
        auto* poly = static_cast<const b2PolygonShape*>(shape);
        float extra = poly->m_radius - b2_polygonRadius;  // the collision skin is not part of the shape
        // Corners are transformed before the box grows, so it fits the rotated shape: a unit
        // square turned by 45 degrees is about 1.41 wide. A radius 0.25 above the skin adds 0.25
        // on each side.
        for (int i = 0; i < poly->m_count; ++i) {
          Vec2 p = ToVec2(b2Mul(xf, poly->m_vertices[i]));
          Grow(out, any, p - Vec2{extra, extra}, p + Vec2{extra, extra});
        }
        break;
      }
      case b2Shape::e_chain: {
        auto* chain = static_cast<const b2ChainShape*>(shape);
        float extra = chain->m_radius - b2_polygonRadius;
        for (int i = 0; i < chain->m_count; ++i) {
          Vec2 p = ToVec2(b2Mul(xf, chain->m_vertices[i]));
          Grow(out, any, p - Vec2{extra, extra}, p + Vec2{extra, extra});
        }
        break;
      }
      default:
        break;
    }
  }
  return out;
}

// Chain and edge shapes have no interior in Box2D, so they never contain a point.
bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  EnsureShapes();
  for (const b2Fixture* f : fixtures_)
    if (BodyParking::ForQuery(world_ ? &world_->parking_ : nullptr, *f).TestPoint(ToB2(worldPoint))) return true;
  return false;
}

// Pending shapes are not built first, as replacing the fixtures would destroy the very contacts
// being asked about.
bool Collider2D::IsTouching(const Collider2D& other) const {
  if (!body_) return false;
  for (b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
    const b2Contact* c = ce->contact;
    // Box2D lists a contact as soon as the bounding boxes overlap, so being listed is not enough.
    if (!c->IsTouching()) continue;
    const Collider2D* a = ColliderOf(c->GetFixtureA());
    const Collider2D* b = ColliderOf(c->GetFixtureB());
    if ((a == this && b == &other) || (a == &other && b == this)) return true;
  }
  return false;
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
  if (!body_) return false;
  for (b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
    const b2Contact* c = ce->contact;
    if (!c->IsTouching()) continue;
    const Collider2D* a = ColliderOf(c->GetFixtureA());
    const Collider2D* b = ColliderOf(c->GetFixtureB());
    // Null when the contact belongs to another collider on the same body, which must not count for
    // this one.
    const Collider2D* other = a == this ? b : (b == this ? a : nullptr);
    if (other && MaskHasLayer(layerMask, other->gameObject().layer())) return true;
  }
  return false;
}

}  // namespace nr
