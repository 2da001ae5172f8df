#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TransformHearing.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerContactFilter.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

PhysicsWorld::PhysicsWorld(Scene& scene, const PhysicsSettings& settings)
    : scene_(scene),
      settings_(settings),
      filter_(std::make_unique<LayerContactFilter>(settings_)),
      world_(std::make_unique<b2World>(ToB2(settings.gravity))),
      queries_(*world_, settings_),
      tracker_(scene, woken_) {
  world_->SetContactFilter(filter_.get());
  world_->SetContactListener(&tracker_);
  world_->SetAllowSleeping(true);
  scene_.SetTransformListener(this);
}

PhysicsWorld::~PhysicsWorld() {
  // Objects normally go before the scene's systems; any component still attached lets go here,
  // and Box2D frees every body and fixture with the world.
  scene_.SetTransformListener(nullptr);
  world_->SetContactListener(nullptr);
  tracker_.Clear();
  dirtyShapes_.clear();
  for (Collider2D* c : colliders_) c->ForgetWorld();
  for (Rigidbody2D* rb : bodies_) rb->ForgetWorld();
}

PhysicsWorld* PhysicsWorld::Find(const Scene& scene) { return scene.GetSystem<PhysicsWorld>(); }

PhysicsWorld& PhysicsWorld::Of(const Scene& scene) {
  PhysicsWorld* w = Find(scene);
  if (!w) throw std::logic_error("scene \"" + scene.name() + "\" has no physics world; call InstallPhysics first");
  return *w;
}

// ---- settings ----

void PhysicsWorld::SetGravity(Vec2 g) {
  if (!IsFinite(g)) return;
  settings_.gravity = g;
  world_->SetGravity(ToB2(g));
  WakeAll();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (settings_.LayersCollide(a, b) == !ignore) return;
  settings_.SetLayerCollision(a, b, !ignore);
  for (Collider2D* c : colliders_) {
    int layer = c->gameObject().layer();
    if (layer == a || layer == b) c->Refilter();
  }
}

void PhysicsWorld::WakeAll() {
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
  bodyRest_.StirIf([&](size_t i) { return idleB2_[i]->IsAwake(); });
}

bool PhysicsWorld::Owns(const Rigidbody2D& rb) const {
  const size_t i = rb.worldIndex_;
  return i < bodies_.size() && bodies_[i] == &rb;
}

void PhysicsWorld::Stir(const Rigidbody2D& rb) {
  if (Owns(rb)) bodyRest_.Stir(rb.worldIndex_);
}

void PhysicsWorld::Wake(b2Body* body) {
  body->SetAwake(true);
  Woke(body);
}

void PhysicsWorld::Woke(const b2Body* body) {
  if (Rigidbody2D* rb = RigidbodyOf(body)) woken_.push_back(rb);
}

bool PhysicsWorld::StirIfAwake(const Rigidbody2D& rb) {
  const size_t i = rb.worldIndex_;
  if (!Owns(rb) || !bodyRest_.idle(i) || !idleB2_[i]->IsAwake()) return false;
  bodyRest_.Stir(i);
  return true;
}

void PhysicsWorld::StirWoken() {
  for (const Rigidbody2D* rb : woken_) StirIfAwake(*rb);
  woken_.clear();
}

void PhysicsWorld::StirWokenInStep(const std::vector<uint32_t>& stepped) {
  // Box2D wakes a sleeping body in a step only through a contact with an awake one (touching, for
  // an island, or swept, for a time of impact), or through a contact it destroys or whose touching
  // changes (the tracker heard those): so the contacts of the bodies that took part in the step, and
  // of the ones found woken, reach every body it woke. Static bodies pass nothing on.
  wakeWalk_.clear();
  for (const uint32_t i : stepped)
    if (i < bodies_.size() && idleB2_[i]->GetType() != b2_staticBody) wakeWalk_.push_back(idleB2_[i]);
  for (const Rigidbody2D* rb : woken_)
    if (StirIfAwake(*rb) && rb->body_->GetType() != b2_staticBody) wakeWalk_.push_back(rb->body_);
  woken_.clear();
  while (!wakeWalk_.empty()) {
    const b2Body* b = wakeWalk_.back();
    wakeWalk_.pop_back();
    for (const b2ContactEdge* ce = b->GetContactList(); ce; ce = ce->next) {
      const Rigidbody2D* other = RigidbodyOf(ce->other);
      if (other && StirIfAwake(*other) && ce->other->GetType() != b2_staticBody) wakeWalk_.push_back(ce->other);
    }
  }
}

void PhysicsWorld::TransformMoved(Transform& root) {
  // Everything resting below the moved transform is visited again, so nothing there needs hearing.
  heardWalk_.clear();
  heardWalk_.push_back(&root);
  while (!heardWalk_.empty()) {
    Transform* t = heardWalk_.back();
    heardWalk_.pop_back();
    TransformHearing::Clear(*t);
    for (const auto& comp : t->gameObject().components()) {
      if (auto* rb = GameObject::As<Rigidbody2D>(comp.get())) {
        Stir(*rb);
      } else if (auto* c = GameObject::As<Collider2D>(comp.get())) {
        const size_t i = c->worldIndex_;
        if (c->registered_ && c->world_ == this && i < colliders_.size() && colliders_[i] == c) colliderRest_.Stir(i);
      }
    }
    for (Transform* ch : t->children()) heardWalk_.push_back(ch);
  }
}

// ---- bodies and colliders ----

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& def) {
  if (world_->IsLocked()) return nullptr;  // never inside a step: no game code runs there
  return world_->CreateBody(&def);
}

b2Body* PhysicsWorld::CreateStaticBody(Vec2 position, float angleRadians) {
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = IsFinite(position) ? ToB2(position) : b2Vec2(0, 0);
  def.angle = std::isfinite(angleRadians) ? angleRadians : 0;
  return CreateBody(def);
}

void PhysicsWorld::DestroyBody(b2Body* body) {
  if (!body || world_->IsLocked()) return;
  for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) Wake(ce->other);
  world_->DestroyBody(body);
}

void PhysicsWorld::RegisterBody(Rigidbody2D& rb) {
  rb.worldIndex_ = bodies_.size();
  bodies_.push_back(&rb);
  bodyRest_.PushBack();
  idleB2_.push_back(rb.body_);
  bodiesChanged_ = true;
  bodyOf_.emplace(&rb.gameObject(), &rb);  // a body already there stays first
  RehomeSubtree(rb.gameObject());  // colliders below now move with this body
}

void PhysicsWorld::UnregisterBody(Rigidbody2D& rb, bool rehomeColliders) {
  rb.leaving_ = true;
  GameObject& go = rb.gameObject();
  const bool objectGoing = !go.activeInHierarchy() || go.destroyRequested();
  scratch_ = rb.attached_;
  for (Collider2D* c : scratch_) {
    // Colliders of an object going inactive are about to be disabled themselves: just let go.
    if (rehomeColliders && !objectGoing && c->isActiveAndEnabled()) c->AttachTo(BodyFor(*c));
    else c->Detach();
  }
  scratch_.clear();
  size_t i = rb.worldIndex_;
  bodiesChanged_ = true;
  if (i < bodies_.size() && bodies_[i] == &rb) {
    bodies_[i] = bodies_.back();
    bodies_[i]->worldIndex_ = i;
    bodies_.pop_back();
    bodyRest_.SwapRemove(i);
    idleB2_[i] = idleB2_.back();
    idleB2_.pop_back();
  }
  if (auto it = bodyOf_.find(&go); it != bodyOf_.end() && it->second == &rb) {
    bodyOf_.erase(it);
    // Another body on the same object (rare) takes its place.
    for (const auto& comp : go.components())
      if (auto* other = GameObject::As<Rigidbody2D>(comp.get());
          other && other != &rb && other->worldIndex_ < bodies_.size() && bodies_[other->worldIndex_] == other) {
        bodyOf_.emplace(&go, other);
        break;
      }
  }
  DestroyBody(rb.body_);
  rb.body_ = nullptr;
  rb.leaving_ = false;
  woken_.erase(std::remove(woken_.begin(), woken_.end(), &rb), woken_.end());
}

void PhysicsWorld::RegisterCollider(Collider2D& c) {
  c.id_ = nextColliderId_++;
  c.worldIndex_ = colliders_.size();
  c.registered_ = true;
  colliders_.push_back(&c);
  colliderRest_.PushBack();
}

void PhysicsWorld::UnregisterCollider(Collider2D& c) {
  tracker_.ColliderRemoved(c);
  if (c.shapesDirty_) {
    dirtyShapes_.erase(std::remove(dirtyShapes_.begin(), dirtyShapes_.end(), &c), dirtyShapes_.end());
    c.shapesDirty_ = false;
  }
  size_t i = c.worldIndex_;
  if (i < colliders_.size() && colliders_[i] == &c) {
    colliders_[i] = colliders_.back();
    colliders_[i]->worldIndex_ = i;
    colliders_.pop_back();
    colliderRest_.SwapRemove(i);
  }
  c.registered_ = false;
}

Rigidbody2D* PhysicsWorld::RegisteredBodyOf(const GameObject& go) const {
  const auto it = bodyOf_.find(&go);
  return it == bodyOf_.end() ? nullptr : it->second;
}

Rigidbody2D* PhysicsWorld::BodyFor(const Collider2D& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (Rigidbody2D* rb = RegisteredBodyOf(t->gameObject()); rb && rb->body_ && !rb->leaving_ && !rb->destroyRequested())
      return rb;
  return nullptr;
}

void PhysicsWorld::RehomeSubtree(GameObject& root) {
  walk_.clear();
  walk_.push_back(&root);
  while (!walk_.empty()) {
    GameObject* go = walk_.back();
    walk_.pop_back();
    if (!go->activeInHierarchy()) continue;
    for (const auto& comp : go->components()) {
      auto* c = GameObject::As<Collider2D>(comp.get());
      if (!c || !c->registered_ || c->world_ != this) continue;
      Rigidbody2D* want = BodyFor(*c);
      if (want != c->rigidbody_) c->AttachTo(want);
    }
    for (Transform* ch : go->transform().children()) walk_.push_back(&ch->gameObject());
  }
}

// ---- the step ----

void PhysicsWorld::SyncTransforms() {
  // Neither loop adds to the other's list: a body's sync wakes its neighbours in Box2D only, and a
  // collider's stirs bodies.
  for (const uint32_t i : bodyRest_.Active()) bodies_[i]->SyncFromTransform();
  for (const uint32_t i : colliderRest_.Active()) {
    if (i >= colliders_.size() || colliderRest_.idle(i)) continue;
    Collider2D* c = colliders_[i];
    c->SyncFromTransform();
    // Synced and on a resting body or none: nothing to do until it or its body is moved.
    const Rigidbody2D* rb = c->rigidbody_;
    if (i < colliders_.size() && colliders_[i] == c && c->registered_ && c->body_ &&
        (!rb || (Owns(*rb) && bodyRest_.idle(rb->worldIndex_)))) {
      colliderRest_.Rest(i);
      TransformHearing::Mark(c->transform());
    }
  }
  FlushShapes();
}

void PhysicsWorld::FlushShapes() {
  // Index loop: building reports problems through the runtime, which must not add to this list,
  // but stay safe if it ever does.
  for (size_t i = 0; i < dirtyShapes_.size(); ++i)
    if (dirtyShapes_[i]->shapesDirty_) dirtyShapes_[i]->RebuildShapes();
  dirtyShapes_.clear();
}

void PhysicsWorld::PrepareQuery() {
  if (settings_.autoSyncTransforms) SyncTransforms();
  else FlushShapes();
}

void PhysicsWorld::FixedStep(float dt) {
  tracker_.Deliver();  // exits of colliders removed since the last delivery
  if (!(dt > 0)) return;
  SyncTransforms();
  StirWoken();  // woken by moves of their neighbours, by game code or by Box2D calls
  ++stepSerial_;
  // The shapes were built just above, so no BeforeStep stirs another body.
  stepped_ = bodyRest_.Active();
  for (const uint32_t i : stepped_) bodies_[i]->BeforeStep(dt);
  world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
  StirWokenInStep(stepped_);  // woken in the step by what touched them

  // Deepest bodies first: a body's write moves its descendants with it, and a descendant body
  // then picks that motion up at the next step (carried by a moving parent).
  // One pass per depth, deepest first, over the bodies that did not rest (in index order) gives
  // that order without a sort (depths are few).
  if (bodiesChanged_ || writeOrderVersion_ != scene_.structureVersion()) {
    bodiesChanged_ = false;
    writeOrderVersion_ = scene_.structureVersion();
    writeDepth_.resize(bodies_.size());
    writeDeepest_ = 0;
    for (size_t i = 0; i < bodies_.size(); ++i) {
      int depth = 0;
      for (const Transform* t = bodies_[i]->transform().parent(); t; t = t->parent()) ++depth;
      writeDepth_[i] = depth;
      writeDeepest_ = std::max(writeDeepest_, depth);
    }
  }
  // A write moves only deeper bodies, which come earlier, so a body stirred by one waits for the
  // next step.
  writing_ = bodyRest_.Active();
  for (int d = writeDeepest_; d >= 0; --d) {
    for (const uint32_t i : writing_) {
      if (writeDepth_[i] != d || bodyRest_.idle(i)) continue;
      Rigidbody2D* rb = bodies_[i];
      rb->AfterStep();
      if (rb->Settled()) {
        bodyRest_.Rest(i);
        TransformHearing::Mark(rb->transform());
      }
    }
  }

  tracker_.Collect(stepSerial_);
  tracker_.Deliver();
}

// ---- queries ----

void PhysicsWorld::Record(QueryRecord::Kind kind, Vec2 a, Vec2 b, float size, int layerMask, QueryTriggers triggers) {
  queryLog_->push_back({kind, a, b, size, layerMask, triggers});
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask,
                                   QueryTriggers triggers) {
  if (queryLog_) Record(QueryRecord::Kind::Ray, origin, direction, distance, layerMask, triggers);
  PrepareQuery();
  return queries_.Raycast(origin, direction, distance, layerMask, triggers);
}

RaycastHit2D PhysicsWorld::Linecast(Vec2 start, Vec2 end, int layerMask, QueryTriggers triggers) {
  if (queryLog_) Record(QueryRecord::Kind::Line, start, end, 0, layerMask, triggers);
  PrepareQuery();
  return queries_.Linecast(start, end, layerMask, triggers);
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
  std::vector<Collider2D*> out;
  OverlapCircleNonAlloc(center, radius, out, layerMask);
  return out;
}

int PhysicsWorld::OverlapCircleNonAlloc(Vec2 center, float radius, std::vector<Collider2D*>& results, int layerMask) {
  if (queryLog_) Record(QueryRecord::Kind::Circle, center, {}, radius, layerMask, QueryTriggers::UseSetting);
  PrepareQuery();
  queries_.OverlapCircle(center, radius, layerMask, results);
  return static_cast<int>(results.size());
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, int layerMask) {
  OverlapCircleNonAlloc(center, radius, overlapScratch_, layerMask);
  return overlapScratch_.empty() ? nullptr : overlapScratch_.front();
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) {
  if (queryLog_) Record(QueryRecord::Kind::Point, point, {}, 0, layerMask, QueryTriggers::UseSetting);
  PrepareQuery();
  return queries_.OverlapPoint(point, layerMask);
}

}  // namespace nr
