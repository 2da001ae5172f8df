#pragma once
// A bare Box2D program doing what a game's world does: the same bodies and shapes, moved where the
// game moved them and stepped as often, casting the same rays and overlaps. A recording game gets
// two scene systems around its physics step: before each step they note every body the game moved
// or set (pose, velocity, type, awake flag) since the step before, with the queries cast since then
// (PhysicsWorld's query log); after it, the state Box2D left. The replay makes the same moves and
// queries in a bare copy of the world taken when recording began, then steps it.
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "BareWorldCopy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneSystem.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryLog.h"

namespace nr::bench {

struct BodyState {
  b2Transform xf;
  b2Vec2 v;
  float w;
  b2BodyType type;
  bool awake;
};

inline BodyState StateOf(const b2Body& b) {
  return {b.GetTransform(), b.GetLinearVelocity(), b.GetAngularVelocity(), b.GetType(), b.IsAwake()};
}

struct BodySet {
  size_t body;  // index into the recorded bodies
  BodyState to;
  bool pose, velocity, type, awake;
};

struct TracedStep {
  std::vector<BodySet> sets;
  QueryLog queries;
};

// The game's rule for which fixtures meet, over the layers the copies' fixtures carry.
class LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const PhysicsSettings& settings) : settings_(settings) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const uintptr_t ca = a->GetUserData().pointer, cb = b->GetUserData().pointer;
    if (!ca || !cb) return false;
    return settings_.LayersCollide(static_cast<int>(ca & 0xffu) - 1, static_cast<int>(cb & 0xffu) - 1);
  }

 private:
  const PhysicsSettings& settings_;
};

class StepTrace {
 public:
  // Starts recording `scene`'s world: the bare copy's starting point is taken now.
  explicit StepTrace(Scene& scene) : world_(PhysicsWorld::Of(scene)), filter_(world_.settings()) {
    for (b2Body* b = world_.box2d().GetBodyList(); b; b = b->GetNext()) {
      bodies_.push_back(b);
      after_.push_back(StateOf(*b));
    }
    start_ = CopyWorld(world_.box2d(), &startBodies_);
    // The copy's fixtures keep only what the queries filter by: the layer and the trigger flag.
    for (b2Body* b : startBodies_)
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        const Collider2D* c = ColliderOf(f);
        f->GetUserData().pointer = c ? EncodeFilter(c->gameObject().layer(), c->isTrigger()) : 0;
      }
    world_.SetQueryLog(&log_);
    scene.AddSystem<Hook<-1>>(*this);
    scene.AddSystem<Hook<1>>(*this);
  }
  ~StepTrace() { world_.SetQueryLog(nullptr); }
  StepTrace(const StepTrace&) = delete;
  StepTrace& operator=(const StepTrace&) = delete;

  const std::vector<TracedStep>& steps() const { return steps_; }
  const PhysicsSettings& settings() const { return world_.settings(); }
  // A fresh bare copy of the world as it was when recording began, and its bodies in recorded order.
  std::unique_ptr<b2World> Start(std::vector<b2Body*>& bodies) {
    std::vector<b2Body*> from;
    auto copy = CopyWorld(*start_, &from);
    copy->SetContactFilter(&filter_);
    // CopyWorld walks the list, which runs newest first: map through the starting copy's order.
    bodies.assign(startBodies_.size(), nullptr);
    std::vector<b2Body*> order;
    for (b2Body* b = start_->GetBodyList(); b; b = b->GetNext()) order.push_back(b);
    for (size_t i = 0; i < order.size(); ++i) {
      const size_t at = static_cast<size_t>(std::find(startBodies_.begin(), startBodies_.end(), order[i]) - startBodies_.begin());
      bodies[at] = from[i];
    }
    return copy;
  }

  static uintptr_t EncodeFilter(int layer, bool trigger) {
    return (static_cast<uintptr_t>(layer) + 1) | (trigger ? 0x100u : 0u);
  }

 private:
  // Runs just before the physics step (At -1) or just after it (At 1); a scene keeps one system
  // per type, so the two are types of their own.
  template <int At>
  struct Hook final : SceneSystem {
    explicit Hook(StepTrace& t) : trace(t) {}
    void FixedStep(float) override { At < 0 ? trace.Before() : trace.After(); }
    int order() const override { return At; }
    StepTrace& trace;
  };

  void Before() {
    world_.SetQueryLog(nullptr);
    world_.SyncTransforms();  // the moves game code made reach Box2D as the step would take them
    TracedStep& step = steps_.emplace_back();
    step.queries.swap(log_);
    for (size_t i = 0; i < bodies_.size(); ++i) {
      const BodyState now = StateOf(*bodies_[i]), was = after_[i];
      BodySet set{i, now, false, false, false, false};
      set.pose = now.xf.p.x != was.xf.p.x || now.xf.p.y != was.xf.p.y || now.xf.q.s != was.xf.q.s ||
                 now.xf.q.c != was.xf.q.c;
      set.velocity = now.v.x != was.v.x || now.v.y != was.v.y || now.w != was.w;
      set.type = now.type != was.type;
      set.awake = now.awake != was.awake;
      if (set.pose || set.velocity || set.type || set.awake) step.sets.push_back(set);
    }
    log_.clear();
    world_.SetQueryLog(&log_);
  }
  void After() {
    for (size_t i = 0; i < bodies_.size(); ++i) after_[i] = StateOf(*bodies_[i]);
  }

  PhysicsWorld& world_;
  LayerFilter filter_;
  std::vector<b2Body*> bodies_;  // the game's, as recording began (bodies made later are left out)
  std::vector<BodyState> after_;
  std::unique_ptr<b2World> start_;
  std::vector<b2Body*> startBodies_;
  std::vector<TracedStep> steps_;
  QueryLog log_;
};

// Replays a trace in bare Box2D, a step at a time, from the top again once it is played out.
class Box2DReplay {
 public:
  explicit Box2DReplay(StepTrace& trace) : trace_(trace) { Restart(); }

  // Replays `steps` traced steps (starting over, untimed, at the trace's end) and returns the time.
  template <class Clock>
  [[gnu::noinline]] double Run(int steps) {
    double spent = 0;
    auto start = Clock::now();
    for (int i = 0; i < steps; ++i) {
      if (next_ == trace_.steps().size()) {
        spent += std::chrono::duration<double>(Clock::now() - start).count();
        Restart();
        start = Clock::now();
      }
      Play(trace_.steps()[next_++]);
    }
    return spent + std::chrono::duration<double>(Clock::now() - start).count();
  }
  size_t queries() const {
    size_t n = 0;
    for (const TracedStep& s : trace_.steps()) n += s.queries.size();
    return n;
  }

 private:
  void Restart() {
    world_ = trace_.Start(bodies_);
    next_ = 0;
  }

  void Play(const TracedStep& step) {
    for (const BodySet& s : step.sets) {
      b2Body* b = bodies_[s.body];
      if (s.type) b->SetType(s.to.type);
      if (s.pose) {
        // A body moved by hand must be awake, and so must what it touches, for its contacts to be
        // solved at the new place (the game does the same).
        b->SetTransform(s.to.xf.p, s.to.xf.q.GetAngle());
        b->SetAwake(true);
        for (b2ContactEdge* ce = b->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
      }
      if (s.velocity) {
        b->SetLinearVelocity(s.to.v);
        b->SetAngularVelocity(s.to.w);
      }
      if (s.awake) b->SetAwake(s.to.awake);
    }
    for (const QueryRecord& q : step.queries) Cast(q);
    world_->Step(0.02f, trace_.settings().velocityIterations, trace_.settings().positionIterations);
  }

  // The queries as a bare program would cast them: a closest hit or an overlap test filtered by
  // layer mask and trigger flag, and for rays the check of a start inside a collider.
  bool Accepts(const b2Fixture* f, int mask, QueryTriggers triggers) const {
    const uintptr_t code = const_cast<b2Fixture*>(f)->GetUserData().pointer;
    if (!code) return false;
    const bool hitTriggers = triggers == QueryTriggers::UseSetting ? trace_.settings().queriesHitTriggers
                                                                   : triggers == QueryTriggers::Hit;
    if ((code & 0x100u) && !hitTriggers) return false;
    const int layer = static_cast<int>(code & 0xffu) - 1;
    return (mask & (1 << layer)) != 0;
  }

  struct Collect final : b2QueryCallback {
    explicit Collect(std::vector<const b2Fixture*>& o) : out(o) {}
    bool ReportFixture(b2Fixture* f) override {
      out.push_back(f);
      return true;
    }
    std::vector<const b2Fixture*>& out;
  };
  struct Closest final : b2RayCastCallback {
    Closest(const Box2DReplay& r, int m, QueryTriggers t) : replay(r), mask(m), triggers(t) {}
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
      if (!replay.Accepts(f, mask, triggers)) return -1;
      hit = f;
      return fraction;
    }
    const Box2DReplay& replay;
    int mask;
    QueryTriggers triggers;
    const b2Fixture* hit = nullptr;
  };

  const b2Fixture* Containing(b2Vec2 p, int mask, QueryTriggers triggers) {
    found_.clear();
    Collect collect(found_);
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&collect, box);
    for (const b2Fixture* f : found_)
      if (Accepts(f, mask, triggers) && f->TestPoint(p)) return f;
    return nullptr;
  }

  void Ray(b2Vec2 p1, b2Vec2 d, float distance, int mask, QueryTriggers triggers) {
    const float len = d.Normalize();
    if (len <= 0) return;
    if (trace_.settings().queriesStartInColliders && Containing(p1, mask, triggers)) return;
    const b2Vec2 p2 = p1 + std::min(distance, 100000.0f) * d;
    if (!(distance > 0) || (p2 - p1).LengthSquared() <= 0) return;
    Closest cb(*this, mask, triggers);
    world_->RayCast(&cb, p1, p2);
  }

  void Cast(const QueryRecord& q) {
    const b2Vec2 a = ToB2(q.a), b = ToB2(q.b);
    switch (q.kind) {
      case QueryRecord::Kind::Ray:
        Ray(a, b, q.size, q.layerMask, q.triggers);
        break;
      case QueryRecord::Kind::Line:
        Ray(a, b - a, (b - a).Length(), q.layerMask, q.triggers);
        break;
      case QueryRecord::Kind::Point:
        Containing(a, q.layerMask, q.triggers);
        break;
      case QueryRecord::Kind::Circle: {
        found_.clear();
        Collect collect(found_);
        b2AABB box;
        box.lowerBound = a - b2Vec2(q.size, q.size);
        box.upperBound = a + b2Vec2(q.size, q.size);
        world_->QueryAABB(&collect, box);
        b2CircleShape circle;
        circle.m_p = a;
        circle.m_radius = q.size;
        b2Transform identity;
        identity.SetIdentity();
        overlaps_ = 0;
        for (const b2Fixture* f : found_)
          if (Accepts(f, q.layerMask, q.triggers))
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
              if (b2TestOverlap(&circle, 0, f->GetShape(), child, identity, f->GetBody()->GetTransform())) {
                ++overlaps_;
                break;
              }
        break;
      }
    }
  }

  StepTrace& trace_;
  std::unique_ptr<b2World> world_;
  std::vector<b2Body*> bodies_;
  std::vector<const b2Fixture*> found_;
  size_t next_ = 0;
  int overlaps_ = 0;
};

}  // namespace nr::bench
