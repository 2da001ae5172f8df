/*
 * Steps a point along its flight and casts a ray over each step, until a solid collider stops it
 * or the iteration limit runs out. The member overload runs the static one with the component's
 * settings and keeps the outcome in reflected fields. Step length and damping are fixed before the
 * loop, so just position and velocity carry over between steps.
 */
#include "platform/physics/TrajectoryPredictor.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace nr {

namespace {

constexpr float kShortestStep = 0.005f;
constexpr float kSecondsPerInaccuracy = 2.0f;

// The nearest solid fixture on the masked layers along one segment of the flight.
class FirstSolidAlongSegment : public b2RayCastCallback {
 public:
  explicit FirstSolidAlongSegment(int mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = ColliderOf(f);
    if (!c || f->IsSensor() || !MaskHasLayer(mask_, c->gameObject().layer())) return -1;
    collider = c;
    this->point = ToVec2(point);
    this->normal = ToVec2(normal);
    // Box2D reports fixtures in no set order. Returning the fraction cuts the ray here, so later
    // reports are no farther and the last one stored is the nearest.
    return fraction;
  }
  Collider2D* collider = nullptr;
  Vec2 point{}, normal{};

 private:
  int mask_;
};

}  // namespace

void TrajectoryPredictor::Reflect(TypeBuilder<TrajectoryPredictor>& t) {
  t.Field("predictionType", &TrajectoryPredictor::predictionType)
      .Field("accuracy", &TrajectoryPredictor::accuracy)
      .Field("iterationLimit", &TrajectoryPredictor::iterationLimit)
      .Field("layerMask", &TrajectoryPredictor::layerMask)
      .Field("hitSomething", &TrajectoryPredictor::hitSomething)
      .Field("hitPoint", &TrajectoryPredictor::hitPoint);
}

float TrajectoryPredictor::StepSeconds(float accuracy) {
  const float a = std::clamp(accuracy, 0.0f, 1.0f);
  // Accuracy 0.5 gives 1 second; at 1 the product is 0 and the floor keeps time moving.
  return std::max(kShortestStep, (1.0f - a) * kSecondsPerInaccuracy);
}

TrajectoryHit2D TrajectoryPredictor::Predict2D(Vec2 start, Vec2 velocity, Vec2 gravity, float linearDrag) {
  const TrajectoryHit2D r =
      Predict2D(scene(), start, velocity, gravity, linearDrag, TrajectorySettings{accuracy, iterationLimit, layerMask});
  hitSomething = r.hit;
  hitPoint = r.point;
  return r;
}

TrajectoryHit2D TrajectoryPredictor::Predict2D(const Scene& scene, Vec2 start, Vec2 velocity, Vec2 gravity,
                                               float linearDrag, const TrajectorySettings& settings,
                                               std::vector<Vec2>* path) {
  TrajectoryHit2D result;
  result.point = start;
  if (path) {
    path->clear();
    path->push_back(start);
  }
  PhysicsWorld* world = PhysicsWorld::Find(scene);
  // These cases report a miss at the start with zero iterations, and a path holding the start
  // alone.
  if (!world || !IsFinite(start) || !IsFinite(velocity) || !IsFinite(gravity)) return result;
  world->SyncTransforms();
  world->FlushShapes();
  const float dt = StepSeconds(settings.accuracy);
  // Implicit damping, as in Box2D's own step: dt 0.1 and drag 2 give 1 / 1.2, about 0.83. It
  // cannot reverse the velocity, however large the drag.
  const float damping = 1.0f / (1.0f + dt * std::max(0.0f, linearDrag));
  Vec2 p = start, v = velocity;
  for (int i = 0; i < settings.iterationLimit; ++i) {
    v = (v + gravity * dt) * damping;
    const Vec2 next = p + v * dt;
    result.iterations = i + 1;
    // Box2D asserts that a ray has length, so a nearly motionless step casts none. The loop still
    // goes on, since gravity may build up speed.
    if ((next - p).SqrLength() > 1e-12f) {
      FirstSolidAlongSegment ray(settings.layerMask);
      world->box2d().RayCast(&ray, ToB2(p), ToB2(next));
      if (ray.collider) {
        result.hit = true;
        result.point = ray.point;
        result.normal = ray.normal;
        result.collider = ray.collider;
        if (path) path->push_back(ray.point);
        return result;
      }
    }
    p = next;
    result.point = p;
    if (path) path->push_back(p);
  }
  return result;
}

}  // namespace nr
