#pragma once
// The 2D physics of one scene, on Box2D. Each fixed step: bodies and colliders pick up transforms
// that game code moved (teleports), accumulated forces are applied, Box2D steps, dynamic and
// kinematic bodies write their poses back to their transforms, and the contact callbacks run.
// Layer filtering reads the colliders' object layers whenever Box2D asks, and a layer change is
// noticed at the next step.
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneSystem.h"
#include "platform/physics/ActiveSet.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/QueryLog.h"
#include "platform/physics/RaycastHit2D.h"

class b2Body;
class b2World;
struct b2BodyDef;

namespace nr {

class Collider2D;
class LayerContactFilter;
class Rigidbody2D;
class Scene;

class PhysicsWorld final : public SceneSystem {
 public:
  PhysicsWorld(Scene& scene, const PhysicsSettings& settings);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The scene's world, or null when physics was not installed.
  static PhysicsWorld* Find(const Scene& scene);
  // The scene's world; throws std::logic_error when physics was not installed.
  static PhysicsWorld& Of(const Scene& scene);

  Scene& scene() const { return scene_; }
  const PhysicsSettings& settings() const { return settings_; }
  Vec2 gravity() const { return settings_.gravity; }
  void SetGravity(Vec2 g);
  bool GetIgnoreLayerCollision(int a, int b) const { return !settings_.LayersCollide(a, b); }
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  void SetQueriesHitTriggers(bool on) { settings_.queriesHitTriggers = on; }
  void SetQueriesStartInColliders(bool on) { settings_.queriesStartInColliders = on; }
  // Brings the bodies up to date with transforms moved since the last step. Queries do this
  // themselves while settings().autoSyncTransforms is on.
  void SyncTransforms();
  // Builds the shapes of colliders added or changed since the last step (queries and the step do
  // this themselves).
  void FlushShapes();

  // Queries; see PhysicsQueries. Distances are in metres, directions need not be unit length.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                       int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseSetting);
  RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::UseSetting);
  std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = kAllLayers);
  // Fills `results` (cleared first) and returns how many colliders it holds; no allocation once
  // `results` has grown to size.
  int OverlapCircleNonAlloc(Vec2 center, float radius, std::vector<Collider2D*>& results, int layerMask = kAllLayers);
  Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = kAllLayers);
  Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);

  // Appends every query answered from now on to `log` (null stops), for a benchmark's replay.
  void SetQueryLog(QueryLog* log) { queryLog_ = log; }

  // Delivers contact callbacks queued by colliders that left the world (see ContactTracker).
  void FlushContactEvents() { tracker_.Deliver(); }

  const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }
  const std::vector<Collider2D*>& colliders() const { return colliders_; }
  b2World& box2d() { return *world_; }

  void FixedStep(float dt) override;
  void TransformMoved(Transform& t) override;
  void AfterUpdate(float) override { tracker_.Deliver(); }
  void AfterLateUpdate() override { tracker_.Deliver(); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  b2Body* CreateBody(const b2BodyDef& def);
  b2Body* CreateStaticBody(Vec2 position, float angleRadians);
  void DestroyBody(b2Body* body);
  void RegisterBody(Rigidbody2D& rb);
  void UnregisterBody(Rigidbody2D& rb, bool rehomeColliders);
  void RegisterCollider(Collider2D& c);
  void UnregisterCollider(Collider2D& c);
  // The nearest enabled body on the collider's object or an ancestor, or null. Costs one lookup
  // per ancestor, however many components the objects have (a level layer holds thousands).
  Rigidbody2D* BodyFor(const Collider2D& c) const;
  // The registered body of `go` that BodyFor considers, or null.
  Rigidbody2D* RegisteredBodyOf(const GameObject& go) const;
  void RehomeSubtree(GameObject& root);
  void WakeAll();
  void PrepareQuery();
  bool Owns(const Rigidbody2D& rb) const;
  // A resting body is visited again by the loops around the step.
  void Stir(const Rigidbody2D& rb);
  // Wakes another body than the one being set (a neighbour), which the loops look at in turn.
  void Wake(b2Body* body);
  // Box2D may have woken the body (or the engine, through Box2D).
  void Woke(const b2Body* body);
  bool StirIfAwake(const Rigidbody2D& rb);
  // Stirs the bodies found woken since the last look.
  void StirWoken();
  // The same after a step, and every body Box2D woke in it.
  void StirWokenInStep(const std::vector<uint32_t>& stepped);

  Scene& scene_;
  PhysicsSettings settings_;
  std::unique_ptr<LayerContactFilter> filter_;
  std::unique_ptr<b2World> world_;
  PhysicsQueries queries_;
  // Bodies that may have been woken without their own setters (a neighbour moved, a shape went, a
  // contact's touching changed), looked at before and after each step.
  std::vector<Rigidbody2D*> woken_;
  ContactTracker tracker_;
  std::vector<Rigidbody2D*> bodies_;
  std::unordered_map<const GameObject*, Rigidbody2D*> bodyOf_;  // each object's first registered body
  std::vector<Collider2D*> colliders_;
  std::vector<Collider2D*> dirtyShapes_;
  // The loops around the step visit only the bodies and colliders that may have something to do.
  // A body rests (idle) after a step it spent asleep with nothing pending; a collider rests when it
  // is synced and its body rests or it has none. Either comes back when its transform or an
  // ancestor moves or its layer changes (they are marked to be heard), a body also when anything
  // sets, moves or wakes it: its own setters, or Box2D waking it (looked for before and after each
  // step in idleB2_).
  ActiveSet bodyRest_, colliderRest_;  // beside bodies_ and colliders_
  std::vector<b2Body*> idleB2_;        // beside bodies_: each one's Box2D body
  std::vector<const b2Body*> wakeWalk_;
  std::vector<uint32_t> stepped_, writing_;
  std::vector<int> writeDepth_;  // beside bodies_: how many ancestors each one's object has
  int writeDeepest_ = 0;
  std::vector<Transform*> heardWalk_;
  // writeDepth_ holds while no body joins or leaves and the hierarchy stays as it was.
  bool bodiesChanged_ = true;
  uint64_t writeOrderVersion_ = 0;
  std::vector<Collider2D*> scratch_;
  std::vector<Collider2D*> overlapScratch_;
  std::vector<GameObject*> walk_;
  uint32_t nextColliderId_ = 1;
  uint64_t stepSerial_ = 0;  // steps taken, counted before their bodies' BeforeStep
  QueryLog* queryLog_ = nullptr;
  void Record(QueryRecord::Kind kind, Vec2 a, Vec2 b, float size, int layerMask, QueryTriggers triggers);
};

}  // namespace nr
