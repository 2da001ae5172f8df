#pragma once
// Predicts the flight of a thrown body: from a start point and velocity it integrates the motion
// under a given gravity and linear drag the way the physics step does (velocity first, then
// position), and casts a ray along every step of the path against the world's solid colliders
// (triggers never stop a flight). The result is the first point where the path meets a collider.
//
// `accuracy` (0..1) sets the length of one step: (1 - accuracy) × 2 seconds of flight, at least
// 5 ms, so 0.95 steps a tenth of a second. `iterationLimit` caps the number of steps; a flight that
// meets nothing within them reports its last point, with `hit` false.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"

namespace nr {

class Collider2D;
class Scene;

struct TrajectoryHit2D {
  bool hit = false;           // the path met a collider
  Vec2 point{};               // where it met it, or the last point of the path
  Vec2 normal{};              // the surface normal there (zero without a hit)
  Collider2D* collider = nullptr;
  int iterations = 0;         // steps simulated
};

struct TrajectorySettings {
  float accuracy = 0.95f;
  int iterationLimit = 150;
  int layerMask = kAllLayers;
};

enum class PredictionType { Prediction2D = 0 };

class TrajectoryPredictor : public Component {
  NR_COMPONENT(TrajectoryPredictor, Component)

 public:
  static void Reflect(TypeBuilder<TrajectoryPredictor>& t);

  PredictionType predictionType = PredictionType::Prediction2D;
  float accuracy = 0.95f;
  int iterationLimit = 150;
  int layerMask = kAllLayers;  // the layers that stop the flight
  // The last prediction, for the state dump.
  bool hitSomething = false;
  Vec2 hitPoint{};

  // Predicts with this component's settings and remembers the result.
  TrajectoryHit2D Predict2D(Vec2 start, Vec2 velocity, Vec2 gravity, float linearDrag = 0);

  // The same prediction as a plain query. `path`, when given, receives every point of the flight
  // (start first); it is cleared first and reuses its storage.
  static TrajectoryHit2D Predict2D(const Scene& scene, Vec2 start, Vec2 velocity, Vec2 gravity, float linearDrag,
                                   const TrajectorySettings& settings, std::vector<Vec2>* path = nullptr);
  static float StepSeconds(float accuracy);
};

}  // namespace nr
