#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <iterator>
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

// The touching fixture contacts of a collider pair are on both bodies' contact lists, in the order of
// Box2D's own list (all three put a new contact first). The moving side's list is the short one.
const b2Body* TrackerListBody(const b2Body* ba, const b2Body* bb) {
  if (!ba) return bb;
  if (!bb) return ba;
  return ba->GetType() == b2_staticBody ? bb : ba;
}
}  // namespace

// A body's velocity before the step of the last collect: BeforeStep of the step under way (after
// that collect) has already moved the one before into `earlierPreStepVelocity_`.
Vec2 ContactTracker::VelocityAt(const Rigidbody2D* rb, uint64_t collectedStep) {
  if (!rb) return {};
  return rb->preStepSerial_ > collectedStep ? rb->earlierPreStepVelocity_ : rb->preStepVelocity_;
}

ContactTracker::ContactTracker(Scene& scene, std::vector<Rigidbody2D*>& woken) : scene_(scene), woken_(woken) {
  // Room for a busy step's changes up front, so that steady steps do not grow them one by one.
  for (auto* keys : {&marked_, &stayKeys_, &visit_, &nextStays_, &scratchKeys_}) keys->reserve(64);
}

void ContactTracker::BeginContact(b2Contact* contact) { Count(*contact, 1); }
void ContactTracker::EndContact(b2Contact* contact) { Count(*contact, -1); }

void ContactTracker::Count(b2Contact& c, int delta) {
  for (const b2Fixture* f : {c.GetFixtureA(), c.GetFixtureB()})
    if (Rigidbody2D* rb = RigidbodyOf(f->GetBody())) woken_.push_back(rb);
  Collider2D* ca = ColliderOf(c.GetFixtureA());
  Collider2D* cb = ColliderOf(c.GetFixtureB());
  if (!ca || !cb || ca == cb) return;
  if (ca->id_ > cb->id_) std::swap(ca, cb);
  const uint64_t key = PairKey(ca->id_, cb->id_);
  Entry* e = pairs_.Find(key);
  if (!e) {
    if (delta < 0) return;  // began before the tracker heard of it (cannot happen: it hears from the start)
    e = &pairs_.Insert(key);
    e->a = ca;
    e->b = cb;
  }
  e->contacts += delta;
  if (e->contacts == 0 && e->touched && !e->endVelocityKept) {
    // The bodies are still there now; by the next collect they may not be.
    e->endVelocity = VelocityAt(e->bodyB.get(), collectedStep_) - VelocityAt(e->bodyA.get(), collectedStep_);
    e->endVelocityKept = true;
  }
  Mark(*e);
}

void ContactTracker::Mark(Entry& e) {
  if (e.marked) return;
  e.marked = true;
  marked_.push_back(e.key);
}

bool ContactTracker::HearsStay(const Entry& e) const {
  const uint32_t heard = HooksOf(*e.a) | HooksOf(*e.b);
  return heard & (e.trigger ? kHookTriggerStay : kHookCollisionStay);
}

void ContactTracker::Collect(uint64_t step) {
  // A change of the scene's structure may have added stay hooks: the touching pairs that hear
  // stays now join the visit (the ones in stayKeys_ that no longer do drop out there).
  const uint64_t version = scene_.structureVersion();
  visit_.clear();
  if (version != hooksVersion_) {
    hooksVersion_ = version;
    pairs_.ForEach([&](Entry& e) {
      if (e.touched && !e.stays && !e.marked && HearsStay(e)) visit_.push_back(e.key);
    });
  }
  // The keys to look at, in key order: those that changed and those someone hears stays of.
  visit_.insert(visit_.end(), marked_.begin(), marked_.end());
  std::sort(visit_.begin(), visit_.end());
  if (!stayKeys_.empty()) {  // (std::inplace_merge would allocate)
    scratchKeys_.clear();
    std::merge(visit_.begin(), visit_.end(), stayKeys_.begin(), stayKeys_.end(), std::back_inserter(scratchKeys_));
    visit_.swap(scratchKeys_);
  }
  visit_.erase(std::unique(visit_.begin(), visit_.end()), visit_.end());
  marked_.clear();
  nextStays_.clear();

  for (const uint64_t key : visit_) {
    Entry* e = pairs_.Find(key);
    if (!e) continue;
    const bool changed = e->marked;
    e->marked = false;
    if (!changed && !HearsStay(*e)) {  // resting as it was, and nobody hears its stays
      e->stays = false;
      continue;
    }
    Pair now;
    const bool touching = e->contacts > 0 && Build(*e, now, buildPoints_.data());
    if (e->touched && (!touching || now.trigger != e->trigger)) Queue(Phase::Exit, Previous(*e));
    if (touching) Queue(e->touched && now.trigger == e->trigger ? Phase::Stay : Phase::Enter, now, buildPoints_.data());
    if (!touching && e->contacts <= 0) {
      pairs_.Erase(key);
      continue;
    }
    // Touching in Box2D but not counted now (a contact the solver disabled): looked at again in
    // the next collect, as it may count again without Box2D saying so.
    if (!touching) Mark(*e);
    e->touched = touching;
    e->endVelocityKept = false;
    if (touching) {
      e->bodyA = now.bodyA;
      e->bodyB = now.bodyB;
      e->trigger = now.trigger;
      e->sensorA = now.sensorA;
      e->sensorB = now.sensorB;
    }
    e->stays = touching && (now.heard & (now.trigger ? kHookTriggerStay : kHookCollisionStay));
    if (e->stays) nextStays_.push_back(key);
  }
  stayKeys_.swap(nextStays_);
  collectedStep_ = step;
}

bool ContactTracker::Build(const Entry& e, Pair& p, ContactPoint2D* points) {
  Collider2D& first = *e.a;
  Collider2D& second = *e.b;
  const b2Body* list = TrackerListBody(first.body_, second.body_);
  if (!list) return false;
  p.key = e.key;
  p.count = 0;
  bool found = false;
  bool wantPoints = false;
  for (const b2ContactEdge* ce = list->GetContactList(); ce; ce = ce->next) {
    const b2Contact* c = ce->contact;
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    const b2Fixture* fa = c->GetFixtureA();
    const b2Fixture* fb = c->GetFixtureB();
    const Collider2D* ca = ColliderOf(fa);
    const Collider2D* cb = ColliderOf(fb);
    bool swapped;
    if (ca == &first && cb == &second) swapped = false;
    else if (ca == &second && cb == &first) swapped = true;
    else continue;
    const bool sensorA = swapped ? fb->IsSensor() : fa->IsSensor();
    const bool sensorB = swapped ? fa->IsSensor() : fb->IsSensor();
    if (!found) {
      found = true;
      p.a = &first;
      p.b = &second;
      p.bodyA = first.rigidbody_;
      p.bodyB = second.rigidbody_;
      p.sensorA = sensorA;
      p.sensorB = sensorB;
      p.trigger = sensorA || sensorB;
      const Vec2 va = first.rigidbody_ ? first.rigidbody_->preStepVelocity_ : Vec2{};
      const Vec2 vb = second.rigidbody_ ? second.rigidbody_->preStepVelocity_ : Vec2{};
      p.relativeVelocity = vb - va;
      p.heard = HooksOf(first) | HooksOf(second);
      // Contact points only for someone who reads them (resting crates have nobody).
      wantPoints = !p.trigger && (p.heard & kPointReaders);
    } else {
      p.sensorA = p.sensorA || sensorA;
      p.sensorB = p.sensorB || sensorB;
      p.trigger = p.trigger || sensorA || sensorB;
    }
    if (!wantPoints || sensorA || sensorB || p.count >= kMaxContactPoints2D) continue;
    const b2Manifold* m = c->GetManifold();
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // Box2D's normal points from fixture A to fixture B; ours from `second` toward `first`.
    const Vec2 n = swapped ? ToVec2(wm.normal) : -ToVec2(wm.normal);
    for (int i = 0; i < m->pointCount && p.count < kMaxContactPoints2D; ++i, ++p.count)
      points[p.count] = {ToVec2(wm.points[i]), n, wm.separations[i], m->points[i].normalImpulse,
                         m->points[i].tangentImpulse};
  }
  return found;
}

ContactTracker::Pair ContactTracker::Previous(const Entry& e) const {
  Pair p;
  p.key = e.key;
  p.a = e.a;
  p.b = e.b;
  p.bodyA = e.bodyA;
  p.bodyB = e.bodyB;
  p.trigger = e.trigger;
  p.sensorA = e.sensorA;
  p.sensorB = e.sensorB;
  p.relativeVelocity = e.endVelocityKept ? e.endVelocity
                                         : VelocityAt(e.bodyB.get(), collectedStep_) -
                                               VelocityAt(e.bodyA.get(), collectedStep_);
  return p;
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

void ContactTracker::KeysOfContacts(const Collider2D& collider) {
  if (!collider.body_) return;
  for (const b2ContactEdge* ce = collider.body_->GetContactList(); ce; ce = ce->next) {
    const b2Contact* c = ce->contact;
    if (!c->IsTouching()) continue;
    const Collider2D* ca = ColliderOf(c->GetFixtureA());
    const Collider2D* cb = ColliderOf(c->GetFixtureB());
    if (!ca || !cb || ca == cb || (ca != &collider && cb != &collider)) continue;
    scratchKeys_.push_back(PairKey(std::min(ca->id_, cb->id_), std::max(ca->id_, cb->id_)));
  }
}

void ContactTracker::ColliderRemoved(const Collider2D& collider) {
  // Its pairs that had entered: those still touching in Box2D, and those whose contacts ended since
  // the last collect (marked). Their exits go out in key order.
  scratchKeys_.clear();
  KeysOfContacts(collider);
  for (const uint64_t key : marked_)
    if (KeyHas(key, collider.id_)) scratchKeys_.push_back(key);
  std::sort(scratchKeys_.begin(), scratchKeys_.end());
  scratchKeys_.erase(std::unique(scratchKeys_.begin(), scratchKeys_.end()), scratchKeys_.end());
  for (const uint64_t key : scratchKeys_) {
    Entry* e = pairs_.Find(key);
    if (!e || !e->touched) continue;
    Queue(Phase::Exit, Previous(*e));
    e->touched = false;
    Mark(*e);  // the next collect lets it go, or enters it again if it still touches then
  }
}

void ContactTracker::TriggerChanged(const Collider2D& collider) {
  scratchKeys_.clear();
  KeysOfContacts(collider);
  for (const uint64_t key : scratchKeys_)
    if (Entry* e = pairs_.Find(key)) Mark(*e);
}

void ContactTracker::Queue(Phase phase, const Pair& pair, const ContactPoint2D* points) {
  // Stays are the bulk of the events; skip the ones nobody on either side listens to.
  if (phase == Phase::Stay && !(pair.heard & (pair.trigger ? kHookTriggerStay : kHookCollisionStay))) return;
  Event& e = events_.emplace_back();
  e.phase = phase;
  e.pair = pair;
  if (phase == Phase::Exit || !points) e.pair.count = 0;
  for (int i = 0; i < e.pair.count; ++i) e.points[static_cast<size_t>(i)] = points[i];
}

void ContactTracker::Clear() {
  pairs_.Clear();
  marked_.clear();
  stayKeys_.clear();
  visit_.clear();
  nextStays_.clear();
  scratchKeys_.clear();
  events_.clear();
  hooksVersion_ = ~uint64_t{0};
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
