/*
 * Moves sleeping bodies that are not dynamic out of the Box2D world by handing their shapes to one
 * shared static body, the lot, and brings them back when needed. Rested parks a body that CanPark
 * accepts; Restore rebuilds it at the pose it had; AfterStep restores the ones whose parked shapes
 * have met something. The colliders' fixtures and body, the rigidbody's own pointer and the
 * world's idleB2_ entry must change together. Parking and restoring both need an unlocked world.
 */
#include "platform/physics/BodyParking.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

namespace {

// The shape of `f` on a body at `xf`, as the same shape on a body at the origin, into `out`
// (chains never park, see CanPark).
void WorldShape(const b2Fixture& f, const b2Transform& xf, ParkedShape& out) {
  out.type = f.GetType();
  switch (out.type) {
    case b2Shape::e_polygon: {
      b2PolygonShape& poly = out.poly;
      poly = *static_cast<const b2PolygonShape*>(f.GetShape());
      for (int i = 0; i < poly.m_count; ++i) {
        poly.m_vertices[i] = b2Mul(xf, poly.m_vertices[i]);
        // Normals are directions and take the rotation alone. On a body at (5, 0) turned by 90
        // degrees, vertex (1, 0) goes to (5, 1) but normal (1, 0) goes to (0, 1).
        poly.m_normals[i] = b2Mul(xf.q, poly.m_normals[i]);
      }
      poly.m_centroid = b2Mul(xf, poly.m_centroid);
      break;
    }
    case b2Shape::e_circle:
      out.circle = *static_cast<const b2CircleShape*>(f.GetShape());
      out.circle.m_p = b2Mul(xf, out.circle.m_p);
      break;
    case b2Shape::e_edge: {
      b2EdgeShape& edge = out.edge;
      edge = *static_cast<const b2EdgeShape*>(f.GetShape());
      // Vertices 0 and 3 are the neighbours Box2D uses for smooth collision along joined edges, so
      // they must move with the edge itself.
      edge.m_vertex0 = b2Mul(xf, edge.m_vertex0);
      edge.m_vertex1 = b2Mul(xf, edge.m_vertex1);
      edge.m_vertex2 = b2Mul(xf, edge.m_vertex2);
      edge.m_vertex3 = b2Mul(xf, edge.m_vertex3);
      break;
    }
    default:
      break;
  }
}

}  // namespace

// The reference points into this object and is good only as long as it stays in place.
const b2Shape& ParkedShape::shape() const {
  switch (type) {
    case b2Shape::e_circle: return circle;
    case b2Shape::e_edge: return edge;
    default: return poly;
  }
}

// Destroying a body also destroys its contacts and joints, so a body that has any must stay. Box2D
// also forbids creating or destroying bodies while it is locked.
bool BodyParking::CanPark(const Rigidbody2D& rb) const {
  const b2Body* b = rb.body_;
  if (!b || b->GetType() == b2_dynamicBody || !b->IsEnabled() || b->IsAwake() || b->GetContactList() ||
      b->GetJointList() || world_.box2d().IsLocked())
    return false;
  // One component that reports fixedUpdateParked is enough; without any the body keeps its place.
  bool stepParked = false;
  for (const auto& comp : rb.gameObject().components()) stepParked = stepParked || comp->fixedUpdateParked();
  if (!stepParked) return false;
  for (const Collider2D* c : rb.attached_) {
    // Fixtures that are out of date or sit on another body would be copied wrongly.
    if (c->shapesDirty_ || c->body_ != b) return false;
    for (const b2Fixture* f : c->fixtures_)
      if (f->GetType() == b2Shape::e_chain) return false;
  }
  return true;
}

void BodyParking::Rested(Rigidbody2D& rb) {
  if (!CanPark(rb)) return;
  b2World& box2d = world_.box2d();
  // Made at the first parking. It stands at the origin without rotation, so its local coordinates
  // are world coordinates.
  if (!lot_) {
    b2BodyDef def;
    def.type = b2_staticBody;
    lot_ = box2d.CreateBody(&def);
  }
  b2Body* own = rb.body_;
  const b2Transform xf = own->GetTransform();
  rb.parkedPosition_ = ToVec2(own->GetPosition());
  rb.parkedAngle_ = own->GetAngle();
  // The shapes as they are, before the body (and they) go.
  copies_.clear();
  const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
  for (Collider2D* c : rb.attached_)
    for (const b2Fixture* f : c->fixtures_) {
      Copy& k = copies_.emplace_back();
      k.c = c;
      k.def.friction = f->GetFriction();
      k.def.restitution = f->GetRestitution();
      k.def.restitutionThreshold = f->GetRestitutionThreshold();
      k.def.density = f->GetDensity();
      k.def.isSensor = f->IsSensor();
      k.def.filter = f->GetFilterData();
      k.def.userData.pointer = reinterpret_cast<uintptr_t>(c);
      WorldShape(*f, xf, k.world);
      // The second copy stays in the body's own coordinates, with the transform beside it, and is
      // kept in local_ under the new fixture.
      WorldShape(*f, identity, k.local);
      k.local.xf = xf;
    }
  // DestroyBody frees the fixtures, so the colliders' pointers to them are dropped first.
  for (Collider2D* c : rb.attached_) c->fixtures_.clear();
  box2d.DestroyBody(own);
  rb.body_ = nullptr;
  for (Copy& k : copies_) {
    k.def.shape = &k.world.shape();  // into the copy, which stays put from here on
    b2Fixture* f = lot_->CreateFixture(&k.def);
    k.c->fixtures_.push_back(f);
    local_.emplace(f, k.local);
  }
  for (Collider2D* c : rb.attached_) c->body_ = lot_;
  world_.idleB2_[rb.worldIndex_] = lot_;  // asleep for good: the looks at awake flags pass it by
  rb.parked_ = true;
  ++parked_;
}

// Does nothing for a body that is not parked or while the world is locked.
void BodyParking::Restore(Rigidbody2D& rb) {
  if (!rb.parked_ || world_.box2d().IsLocked()) return;
  rb.parked_ = false;
  --parked_;
  const unsigned synced = rb.syncedVersion_;  // a move since it parked is still to be picked up
  rb.CreateBody();
  rb.syncedVersion_ = synced;
  b2Body* own = rb.body_;
  if (own->GetPosition().x != rb.parkedPosition_.x || own->GetPosition().y != rb.parkedPosition_.y ||
      own->GetAngle() != rb.parkedAngle_)
    own->SetTransform(ToB2(rb.parkedPosition_), rb.parkedAngle_);
  // It was asleep when it parked and comes back that way.
  own->SetAwake(false);
  for (Collider2D* c : rb.attached_) {
    // A collider that has left the lot in the meantime keeps what it has.
    if (c->body_ != lot_) continue;
    for (b2Fixture* f : c->fixtures_) {
      // The entry is keyed by the fixture's address, so it goes before the fixture is freed.
      local_.erase(f);
      lot_->DestroyFixture(f);
    }
    c->fixtures_.clear();
    c->body_ = own;
    c->BuildFixtures(c->builtToBody_);
  }
  world_.idleB2_[rb.worldIndex_] = own;
}

void BodyParking::AfterStep() {
  if (!lot_ || !parked_) return;
  // Bodies are gathered first and restored afterwards, because Restore destroys lot fixtures and
  // with them the contacts this loop walks through.
  meet_.clear();
  for (const b2ContactEdge* ce = lot_->GetContactList(); ce; ce = ce->next) {
    // Box2D may put the lot's fixture on either side of a contact. Contacts exist as soon as
    // bounding boxes overlap, so a body can return before its shape is touched.
    const b2Fixture* f = ce->contact->GetFixtureA()->GetBody() == lot_ ? ce->contact->GetFixtureA()
                                                                       : ce->contact->GetFixtureB();
    const Collider2D* c = ColliderOf(f);
    // Several fixtures of one body can have contacts at once; the search keeps it in the list a
    // single time.
    if (c && c->rigidbody_ && c->rigidbody_->parked_ &&
        std::find(meet_.begin(), meet_.end(), c->rigidbody_) == meet_.end())
      meet_.push_back(c->rigidbody_);
  }
  // In the contact list's order, so that the bodies come back in the same order every run.
  for (Rigidbody2D* rb : meet_) Restore(*rb);
}

}  // namespace nr
