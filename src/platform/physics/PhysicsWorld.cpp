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
      tracker_(scene) {
  world_->SetContactFilter(filter_.get());
  world_->SetAllowSleeping(true);
  scene_.SetTransformListener(this);
}

PhysicsWorld::~PhysicsWorld() {
  // Objects normally go before the scene's systems; any component still attached lets go here,
  // and Box2D frees every body and fixture with the world.
  scene_.SetTransformListener(nullptr);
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
  StirWoken();
}

void PhysicsWorld::Stir(const Rigidbody2D& rb) {
  const size_t i = rb.worldIndex_;
  if (i < bodies_.size() && bodies_[i] == &rb) bodyIdle_[i] = 0;
}

void PhysicsWorld::StirWoken() {
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (bodyIdle_[i] && idleB2_[i]->IsAwake()) bodyIdle_[i] = 0;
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
        if (c->registered_ && c->world_ == this && i < colliders_.size() && colliders_[i] == c) colliderIdle_[i] = 0;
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
  for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
  world_->DestroyBody(body);
}

void PhysicsWorld::RegisterBody(Rigidbody2D& rb) {
  rb.worldIndex_ = bodies_.size();
  bodies_.push_back(&rb);
  bodyIdle_.push_back(0);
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
    bodyIdle_[i] = bodyIdle_.back();
    bodyIdle_.pop_back();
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
}

void PhysicsWorld::RegisterCollider(Collider2D& c) {
  c.id_ = nextColliderId_++;
  c.worldIndex_ = colliders_.size();
  c.registered_ = true;
  colliders_.push_back(&c);
  colliderIdle_.push_back(0);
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
    colliderIdle_[i] = colliderIdle_.back();
    colliderIdle_.pop_back();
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
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (!bodyIdle_[i]) bodies_[i]->SyncFromTransform();
  for (size_t i = 0; i < colliders_.size(); ++i) {
    if (colliderIdle_[i]) continue;
    Collider2D* c = colliders_[i];
    c->SyncFromTransform();
    // Synced and on a resting body or none: nothing to do until it or its body is moved.
    const Rigidbody2D* rb = c->rigidbody_;
    if (i < colliders_.size() && colliders_[i] == c && c->registered_ && c->body_ &&
        (!rb || (rb->worldIndex_ < bodies_.size() && bodies_[rb->worldIndex_] == rb && bodyIdle_[rb->worldIndex_]))) {
      colliderIdle_[i] = 1;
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
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (!bodyIdle_[i]) bodies_[i]->BeforeStep(dt);
  world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
  StirWoken();  // woken in the step by what touched them

  // Deepest bodies first: a body's write moves its descendants with it, and a descendant body
  // then picks that motion up at the next step (carried by a moving parent).
  // bodies_[i] has worldIndex_ i, so one pass per depth, deepest first, gives that order without a
  // sort (depths are few).
  if (bodiesChanged_ || writeOrderVersion_ != scene_.structureVersion()) {
    bodiesChanged_ = false;
    writeOrderVersion_ = scene_.structureVersion();
    writeOrder_.clear();
    int deepest = 0;
    for (size_t i = 0; i < bodies_.size(); ++i) {
      int depth = 0;
      for (const Transform* t = bodies_[i]->transform().parent(); t; t = t->parent()) ++depth;
      writeOrder_.push_back({depth, i});
      deepest = std::max(deepest, depth);
    }
    if (deepest > 0) {
      byDepth_.clear();
      for (int d = deepest; d >= 0; --d)
        for (const auto& entry : writeOrder_)
          if (entry.depth == d) byDepth_.push_back(entry);
      writeOrder_.swap(byDepth_);
    }
  }
  for (const WriteEntry& entry : writeOrder_) {
    if (bodyIdle_[entry.index]) continue;
    Rigidbody2D* rb = bodies_[entry.index];
    rb->AfterStep();
    if (rb->Settled()) {
      bodyIdle_[entry.index] = 1;
      TransformHearing::Mark(rb->transform());
    }
  }

  tracker_.Collect(*world_);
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
