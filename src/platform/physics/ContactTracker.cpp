#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

namespace {
uint64_t PairKey(uint32_t lo, uint32_t hi) { return (static_cast<uint64_t>(lo) << 32) | hi; }
bool KeyHas(uint64_t key, uint32_t id) { return static_cast<uint32_t>(key >> 32) == id || static_cast<uint32_t>(key) == id; }

// The contact hooks the components of a collider's object and of its body's object override.
uint32_t ContactHooksOf(const Collider2D& c, const Rigidbody2D* body) {
  uint32_t hooks = 0;
  for (const auto& comp : c.gameObject().components()) hooks |= comp->hooks();
  if (body && &body->gameObject() != &c.gameObject())
    for (const auto& comp : body->gameObject().components()) hooks |= comp->hooks();
  return hooks;
}

constexpr uint32_t kPointReaders = kHookCollisionEnter | kHookCollisionStay;

// Neither awake nor able to move: Box2D does not update a contact between two such bodies.
bool TrackerBodyRests(const b2Body* b) { return !b->IsAwake() || b->GetType() == b2_staticBody; }

void TrackerPlaceOf(const b2Body* b, float out[4]) {
  const b2Transform& xf = b->GetTransform();
  out[0] = xf.p.x;
  out[1] = xf.p.y;
  out[2] = xf.q.s;
  out[3] = xf.q.c;
}

bool TrackerSamePlace(const float a[4], const float b[4]) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3]; }
}  // namespace

void ContactTracker::Collect(b2World& world) {
  current_.clear();
  rawPoints_.clear();
  seen_.clear();
  // A resting contact's pair can be taken from the last step when its bodies have rested since the
  // step before it (so no velocity from before they fell asleep is in it), rest now, have not been
  // moved, and the hooks the colliders' objects override cannot have changed.
  const uint64_t version = scene_.structureVersion();
  const bool hooksSame = version == foundVersion_;
  bool sameList = true;  // every touching contact where it was in the last step's list
  // While every pair so far is the last step's, nothing is copied: the first `reused` pairs are
  // found_'s. The first one that is not copies them out.
  bool lazy = true;
  size_t reused = 0;
  const auto materialize = [&] {
    if (!lazy) return;
    lazy = false;
    for (size_t k = 0; k < reused; ++k) {
      seen_.push_back(lastSeen_[k]);
      Reuse(found_[k], foundPoints_.data() + found_[k].points);
    }
  };
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    const b2Body* ba = fa->GetBody();
    const b2Body* bb = fb->GetBody();
    const size_t at = lazy ? reused : seen_.size();
    const Seen* last = at < lastSeen_.size() ? &lastSeen_[at] : nullptr;
    if (!last || last->contact != c || last->fa != fa || last->fb != fb) sameList = false;
    const bool resting = TrackerBodyRests(ba) && TrackerBodyRests(bb);
    Seen s{c, fa, fb, {}, {}, 0};
    TrackerPlaceOf(ba, s.placeA);
    TrackerPlaceOf(bb, s.placeB);
    if (sameList && resting && hooksSame && last->restingSteps >= 2 && TrackerSamePlace(s.placeA, last->placeA) &&
        TrackerSamePlace(s.placeB, last->placeB)) {
      if (lazy) {
        ++reused;  // the same as lastSeen_[at], resting steps included
        continue;
      }
      s.restingSteps = 2;
      seen_.push_back(s);
      const Pair& before = found_[at];
      Reuse(before, foundPoints_.data() + before.points);
      continue;
    }
    Collider2D* ca = ColliderOf(fa);
    Collider2D* cb = ColliderOf(fb);
    if (!ca || !cb || ca == cb) continue;
    materialize();
    s.restingSteps = !resting ? 0 : last && sameList ? static_cast<uint8_t>(std::min(last->restingSteps + 1, 2)) : 1;
    seen_.push_back(s);
    Build(*c, *ca, *cb);
  }
  if (lazy && reused == lastSeen_.size() && !previousEdited_) {
    // Nothing changed since the last step: the same pairs touch, with the same points.
    for (const Pair& p : previous_) Queue(Phase::Stay, p, points_.data());
    return;
  }
  materialize();
  previousEdited_ = false;
  if (seen_.size() != lastSeen_.size()) sameList = false;
  lastSeen_.swap(seen_);
  foundVersion_ = version;

  // Sort small keys, not the pairs, then gather the pairs in key order, merging one collider pair's
  // several fixture contacts (chains and split polygons) into one. The same list as in the last
  // step has the same keys in the same places: its order stands.
  if (!sameList || order_.size() != current_.size()) {
    order_.clear();
    for (uint32_t k = 0; k < current_.size(); ++k) order_.push_back({current_[k].key, k});
    std::sort(order_.begin(), order_.end(),
              [](const SortKey& x, const SortKey& y) { return x.key < y.key || (x.key == y.key && x.index < y.index); });
  }
  merged_.clear();
  points_.clear();
  for (const SortKey& k : order_) {
    const Pair& from = current_[k.index];
    const bool more = !merged_.empty() && merged_.back().key == from.key;
    if (!more) {
      merged_.push_back(from);
      merged_.back().points = static_cast<uint32_t>(points_.size());
      merged_.back().count = 0;
    }
    // A pair's points stay together: the pairs of one key follow each other.
    Pair& into = merged_.back();
    for (int i = 0; i < from.count && into.count < kMaxContactPoints2D; ++i, ++into.count)
      points_.push_back(rawPoints_[from.points + static_cast<uint32_t>(i)]);
    if (more) {
      into.trigger = into.trigger || from.trigger;
      into.heard |= from.heard;
      into.sensorA = into.sensorA || from.sensorA;
      into.sensorB = into.sensorB || from.sensorB;
    }
  }
  // Keep this step's unmerged pairs and points for the next one.
  found_.swap(current_);
  foundPoints_.swap(rawPoints_);
  current_.swap(merged_);

  size_t i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
      Queue(Phase::Exit, previous_[i++]);
    } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
      Queue(Phase::Enter, current_[j], points_.data());
      ++j;
    } else {
      if (previous_[i].trigger != current_[j].trigger) {  // a trigger flag flipped while touching
        Queue(Phase::Exit, previous_[i]);
        Queue(Phase::Enter, current_[j], points_.data());
      } else {
        Queue(Phase::Stay, current_[j], points_.data());
      }
      ++i;
      ++j;
    }
  }
  previous_.swap(current_);
}

void ContactTracker::Build(b2Contact& c, Collider2D& ca, Collider2D& cb) {
  b2Fixture* fa = c.GetFixtureA();
  b2Fixture* fb = c.GetFixtureB();
  const bool swapped = ca.id_ > cb.id_;
  Collider2D* first = swapped ? &cb : &ca;
  Collider2D* second = swapped ? &ca : &cb;
  Pair& p = current_.emplace_back();
  p.key = PairKey(first->id_, second->id_);
  p.a = first;
  p.b = second;
  p.bodyA = first->rigidbody_;
  p.bodyB = second->rigidbody_;
  p.sensorA = swapped ? fb->IsSensor() : fa->IsSensor();
  p.sensorB = swapped ? fa->IsSensor() : fb->IsSensor();
  p.trigger = p.sensorA || p.sensorB;
  Vec2 va = first->rigidbody_ ? first->rigidbody_->preStepVelocity_ : Vec2{};
  Vec2 vb = second->rigidbody_ ? second->rigidbody_->preStepVelocity_ : Vec2{};
  p.relativeVelocity = vb - va;
  p.count = 0;
  p.points = static_cast<uint32_t>(rawPoints_.size());
  p.heard = HooksOf(*first) | HooksOf(*second);
  // Contact points only for someone who reads them (resting crates have nobody).
  if (p.trigger || !(p.heard & kPointReaders)) return;
  const b2Manifold* m = c.GetManifold();
  b2WorldManifold wm;
  c.GetWorldManifold(&wm);
  // Box2D's normal points from fixture A to fixture B; ours from `second` toward `first`.
  Vec2 n = swapped ? ToVec2(wm.normal) : -ToVec2(wm.normal);
  for (int i = 0; i < m->pointCount && p.count < kMaxContactPoints2D; ++i, ++p.count)
    rawPoints_.push_back({ToVec2(wm.points[i]), n, wm.separations[i], m->points[i].normalImpulse,
                          m->points[i].tangentImpulse});
}

void ContactTracker::Reuse(const Pair& last, const ContactPoint2D* lastPoints) {
  Pair& p = current_.emplace_back(last);
  p.points = static_cast<uint32_t>(rawPoints_.size());
  rawPoints_.insert(rawPoints_.end(), lastPoints, lastPoints + last.count);
}

uint32_t ContactTracker::HooksOf(Collider2D& c) const {
  const uint64_t version = scene_.structureVersion();
  if (c.contactHooksVersion_ != version || c.contactHooksBody_ != c.rigidbody_) {
    c.contactHooks_ = ContactHooksOf(c, c.rigidbody_);
    c.contactHooksVersion_ = version;
    c.contactHooksBody_ = c.rigidbody_;
  }
  return c.contactHooks_;
}

void ContactTracker::ColliderRemoved(const Collider2D& collider) {
  previousEdited_ = true;
  size_t w = 0;
  for (size_t r = 0; r < previous_.size(); ++r) {
    if (KeyHas(previous_[r].key, collider.id_)) {
      Queue(Phase::Exit, previous_[r]);
      continue;
    }
    if (w != r) previous_[w] = previous_[r];
    ++w;
  }
  previous_.erase(previous_.begin() + static_cast<long>(w), previous_.end());
}

void ContactTracker::Queue(Phase phase, const Pair& pair, const ContactPoint2D* points) {
  // Stays are the bulk of the events; skip the ones nobody on either side listens to.
  if (phase == Phase::Stay && !(pair.heard & (pair.trigger ? kHookTriggerStay : kHookCollisionStay))) return;
  Event& e = events_.emplace_back();
  e.phase = phase;
  e.pair = pair;
  if (phase == Phase::Exit || !points) e.pair.count = 0;
  for (int i = 0; i < e.pair.count; ++i) e.points[static_cast<size_t>(i)] = points[pair.points + static_cast<uint32_t>(i)];
}

void ContactTracker::Clear() {
  current_.clear();
  merged_.clear();
  order_.clear();
  rawPoints_.clear();
  points_.clear();
  previous_.clear();
  events_.clear();
  found_.clear();
  foundPoints_.clear();
  seen_.clear();
  lastSeen_.clear();
  foundVersion_ = ~uint64_t{0};
  previousEdited_ = true;
}

void ContactTracker::Deliver() {
  if (delivering_) return;  // a callback's own events join the running pass
  delivering_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{delivering_};
  // Index loop over a growing list: callbacks may queue more events (a collider they disable).
  for (size_t i = 0; i < events_.size(); ++i) {
    Event e = events_[i];
    DeliverEvent(e);
  }
  events_.clear();
}

void ContactTracker::DeliverEvent(const Event& e) {
  Collider2D* a = e.pair.a.get();
  Collider2D* b = e.pair.b.get();
  if (!a || !b) return;
  DeliverSide(e, *a, *b, e.pair.bodyA.get(), e.pair.bodyB.get(), false, e.pair.sensorA);
  a = e.pair.a.get();
  b = e.pair.b.get();
  if (!a || !b) return;
  DeliverSide(e, *b, *a, e.pair.bodyB.get(), e.pair.bodyA.get(), true, e.pair.sensorB);
}

template <class F>
void ContactTracker::Send(GameObject& go, const char* what, uint32_t hook, F&& call) {
  if (!go.activeInHierarchy() || go.destroyRequested()) return;
  const auto& comps = go.components();
  // Every component hears it, disabled ones included; index loop as callbacks may add components.
  for (size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (c->destroyRequested() || !(c->hooks() & hook)) continue;  // the others' hooks do nothing
    scene_.Guard(*c, what, [&] { call(*c); });
    if (!go.activeInHierarchy()) return;
  }
}

void ContactTracker::DeliverSide(const Event& e, Collider2D& self, Collider2D& other, Rigidbody2D* selfBody,
                                 Rigidbody2D* otherBody, bool flip, bool selfIsSensor) {
  GameObject& first = self.gameObject();
  GameObject* second = selfBody && &selfBody->gameObject() != &first ? &selfBody->gameObject() : nullptr;
  const int phase = static_cast<int>(e.phase);

  if (e.pair.trigger) {
    static const char* const kNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    auto call = [&](Component& c) {
      switch (e.phase) {
        case Phase::Enter: c.OnTriggerEnter2D(other); break;
        case Phase::Stay: c.OnTriggerStay2D(other); break;
        case Phase::Exit: c.OnTriggerExit2D(other); break;
      }
    };
    static constexpr uint32_t kHooks[] = {kHookTriggerEnter, kHookTriggerStay, kHookTriggerExit};
    Send(first, kNames[phase], kHooks[phase], call);
    if (second && !selfIsSensor) Send(*second, kNames[phase], kHooks[phase], call);
    return;
  }

  static const char* const kNames[] = {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"};
  Collision2D col;
  col.collider = &other;
  col.otherCollider = &self;
  col.rigidbody = otherBody;
  col.otherRigidbody = selfBody;
  col.gameObject = otherBody ? &otherBody->gameObject() : &other.gameObject();
  col.relativeVelocity = flip ? -e.pair.relativeVelocity : e.pair.relativeVelocity;
  col.contactCount = e.pair.count;
  for (int i = 0; i < e.pair.count; ++i) {
    ContactPoint2D p = e.points[static_cast<size_t>(i)];
    if (flip) p.normal = -p.normal;
    col.points[static_cast<size_t>(i)] = p;
  }
  auto call = [&](Component& c) {
    switch (e.phase) {
      case Phase::Enter: c.OnCollisionEnter2D(col); break;
      case Phase::Stay: c.OnCollisionStay2D(col); break;
      case Phase::Exit: c.OnCollisionExit2D(col); break;
    }
  };
  static constexpr uint32_t kHooks[] = {kHookCollisionEnter, kHookCollisionStay, kHookCollisionExit};
  Send(first, kNames[phase], kHooks[phase], call);
  if (second) Send(*second, kNames[phase], kHooks[phase], call);
}

}  // namespace nr
