/*
 * Answers ray casts and overlap tests on the Box2D world. Overlap tests gather fixtures by
 * bounding box, filter them with Accepts and then test the exact shape; ray casts filter inside
 * Box2D's callback and keep the nearest hit. Fixtures held by BodyParking are tested with their
 * own shape and transform instead of the ones Box2D sees. Linecast reduces to Raycast, which may
 * first ask FirstContaining about its start. The overlap paths share candidates_ as scratch space,
 * so they must not be nested or run concurrently.
 */
#include "platform/physics/PhysicsQueries.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/BodyParking.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

namespace {

class CollectFixtures : public b2QueryCallback {
 public:
  explicit CollectFixtures(std::vector<const b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* f) override {
    out_.push_back(f);
    // True keeps the query going; false would end it at this fixture.
    return true;
  }

 private:
  std::vector<const b2Fixture*>& out_;
};

template <class Accept>
class ClosestHit : public b2RayCastCallback {
 public:
  ClosestHit(Accept accept, const BodyParking* parking, b2Vec2 p1, b2Vec2 p2)
      : accept_(accept), parking_(parking), p1_(p1), p2_(p2) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& hitPoint, const b2Vec2& hitNormal, float hitFraction) override {
    if (!accept_(f)) return -1;  // filtered out: ignore and go on
    b2Vec2 point = hitPoint, normal = hitNormal;
    float fraction = hitFraction;
    if (const ParkedShape* local = parking_ ? parking_->Local(f) : nullptr) {
      // Cast again at the shape as it was on its own body, with the clip Box2D cast with, and
      // place the hit as Box2D does.
      b2RayCastOutput out;
      // `this->fraction` is the nearest accepted hit so far, starting at 1. After a hit at 0.4, a
      // parked shape met at 0.6 is therefore refused and cannot replace it.
      if (!local->shape().RayCast(&out, b2RayCastInput{p1_, p2_, this->fraction}, local->xf, 0)) return -1;
      fraction = out.fraction;
      normal = out.normal;
      point = (1.0f - fraction) * p1_ + fraction * p2_;
    }
    fixture = f;
    this->point = ToVec2(point);
    this->normal = ToVec2(normal);
    this->fraction = fraction;
    return fraction;  // only nearer hits from now on
  }
  const b2Fixture* fixture = nullptr;
  Vec2 point{}, normal{};
  float fraction = 1;

 private:
  Accept accept_;
  const BodyParking* parking_;
  b2Vec2 p1_, p2_;
};

void SortUnique(std::vector<const b2Fixture*>& v) {
  // Sorting by address merely brings duplicates together. That order can differ between runs, so
  // the caller sorts its results again by id_.
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

bool PhysicsQueries::Accepts(const b2Fixture* f, int layerMask, QueryTriggers triggers) const {
  const Collider2D* c = ColliderOf(f);
  if (!c) return false;
  // The setting counts only for UseSetting; otherwise the caller's choice wins.
  const bool hitTriggers =
      triggers == QueryTriggers::UseSetting ? settings_.queriesHitTriggers : triggers == QueryTriggers::Hit;
  if (c->isTrigger() && !hitTriggers) return false;
  return MaskHasLayer(layerMask, c->gameObject().layer());
}

Collider2D* PhysicsQueries::FirstContaining(Vec2 point, int layerMask, QueryTriggers triggers) const {
  candidates_.clear();
  CollectFixtures collect(candidates_);
  b2AABB box;
  // A box reaching 1e-4 each way is enough to gather candidates, as TestPoint makes the exact
  // decision. Edge and chain shapes contain no point in Box2D, so they are not found here.
  box.lowerBound = ToB2(point - Vec2{1e-4f, 1e-4f});
  box.upperBound = ToB2(point + Vec2{1e-4f, 1e-4f});
  world_.QueryAABB(&collect, box);
  Collider2D* best = nullptr;
  for (const b2Fixture* f : candidates_) {
    if (!Accepts(f, layerMask, triggers) || !BodyParking::ForQuery(parking_, *f).TestPoint(ToB2(point))) continue;
    Collider2D* c = ColliderOf(f);
    // Ids grow with registration, so of colliders 7 and 3 the result is 3, whatever order the
    // fixtures were reported in.
    if (!best || c->id_ < best->id_) best = c;
  }
  return best;
}

RaycastHit2D PhysicsQueries::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask,
                                     QueryTriggers triggers) const {
  RaycastHit2D hit;
  // A NaN distance has to be caught here, because it would slip past both range comparisons below.
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance)) return hit;
  Vec2 dir = direction.Normalized();
  if (dir.SqrLength() == 0) return hit;
  if (distance < 0) distance = 0;
  if (distance > kMaxDistance) distance = kMaxDistance;

  // This comes before the length check, so a ray of zero or negative distance can still report the
  // collider it starts in. There is no surface hit to take a normal from, so the normal faces back
  // along the ray.
  if (settings_.queriesStartInColliders) {
    if (Collider2D* inside = FirstContaining(origin, layerMask, triggers)) {
      hit.collider = inside;
      hit.rigidbody = inside->attachedRigidbody();
      hit.point = origin;
      hit.normal = -dir;
      return hit;
    }
  }
  // Box2D aborts on a ray of no length, which a very short ray far from the origin rounds to.
  const b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + dir * distance);
  if (distance <= 0 || (p2 - p1).LengthSquared() <= 0) return hit;

  auto accept = [&](const b2Fixture* f) { return Accepts(f, layerMask, triggers); };
  ClosestHit<decltype(accept)> cb(accept, parking_, p1, p2);
  world_.RayCast(&cb, p1, p2);
  if (!cb.fixture) return hit;
  Collider2D* c = ColliderOf(cb.fixture);
  hit.collider = c;
  hit.rigidbody = c->attachedRigidbody();
  hit.point = cb.point;
  hit.normal = cb.normal;
  hit.fraction = cb.fraction;
  // Uses the distance after cutting: an infinite ray that hits at fraction 0.00005 gives 0.00005 *
  // 100000 = 5.
  hit.distance = cb.fraction * distance;
  return hit;
}

RaycastHit2D PhysicsQueries::Linecast(Vec2 start, Vec2 end, int layerMask, QueryTriggers triggers) const {
  Vec2 d = end - start;
  float len = d.Length();
  // A NaN length fails this test and goes on to Raycast, which rejects it as not finite.
  if (len <= 0) {
    // No direction to speak of: only a collider around the start can be hit.
    RaycastHit2D hit;
    if (!settings_.queriesStartInColliders || !IsFinite(start)) return hit;
    if (Collider2D* inside = FirstContaining(start, layerMask, triggers)) {
      hit.collider = inside;
      hit.rigidbody = inside->attachedRigidbody();
      hit.point = start;
    }
    return hit;
  }
  return Raycast(start, d, len, layerMask, triggers);
}

void PhysicsQueries::OverlapCircle(Vec2 center, float radius, int layerMask, std::vector<Collider2D*>& out) const {
  // Cleared before the input check, so bad input leaves an empty list.
  out.clear();
  if (!IsFinite(center) || !std::isfinite(radius) || radius < 0) return;
  candidates_.clear();
  CollectFixtures collect(candidates_);
  b2AABB box;
  box.lowerBound = ToB2(center - Vec2{radius, radius});
  box.upperBound = ToB2(center + Vec2{radius, radius});
  world_.QueryAABB(&collect, box);
  SortUnique(candidates_);  // a chain reports once per overlapping segment

  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = radius;
  b2Transform identity;
  identity.SetIdentity();
  for (const b2Fixture* f : candidates_) {
    if (!Accepts(f, layerMask)) continue;
    const QueryShape q = BodyParking::ForQuery(parking_, *f);
    for (int child = 0; child < q.shape.GetChildCount(); ++child) {
      // GetAABB returns Box2D's enlarged broad-phase box, which is good enough for a cheap
      // rejection before the exact test. A parked shape gets a box computed from its own transform
      // instead.
      b2AABB aabb = f->GetAABB(child);
      if (q.parked) q.shape.ComputeAABB(&aabb, q.xf, child);
      if (!b2TestOverlap(box, aabb)) continue;
      if (b2TestOverlap(&circle, 0, &q.shape, child, identity, q.xf)) {
        out.push_back(ColliderOf(f));
        break;
      }
    }
  }
  // Several fixtures can belong to one collider. Sorting by id_ puts the repeats side by side for
  // unique and also fixes the order callers see.
  std::sort(out.begin(), out.end(), [](const Collider2D* x, const Collider2D* y) { return x->id_ < y->id_; });
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

Collider2D* PhysicsQueries::OverlapPoint(Vec2 point, int layerMask) const {
  if (!IsFinite(point)) return nullptr;
  return FirstContaining(point, layerMask);
}

}  // namespace nr
