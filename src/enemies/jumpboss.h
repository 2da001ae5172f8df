#pragma once
// A leaping launcher: pressing T (or the message "Active", sent by a trigger line) throws it at
// `force` along `dir`, which it first turns to `gocban` degrees above the horizontal toward `target`
// (180 - gocban when the target is to its left). At start it adds a trajectory predictor; at each
// launch the predicted landing point is shown by the optional `landMark` (a shadow on the ground) so
// a player sees where it will come down. The animator flag "Air" is set while it flies.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class Animator;
class AudioSource;
class Input;
class TrajectoryPredictor;

class jumpboss : public Component {
  NR_COMPONENT(jumpboss, Component)

 public:
  static void Reflect(TypeBuilder<jumpboss>& t);

  Ref<GameObject> target;
  float gocban = 45;
  Ref<GameObject> dir;
  float force = 10;
  Ref<TrajectoryPredictor> tp;
  Ref<GameObject> landMark;    // optional: put at the predicted landing while it flies
  Ref<AudioSource> leapSound;  // optional
  Ref<Animator> anim;          // optional
  bool flying = false;
  Vec2 predictedLanding{};

  static constexpr float kPredictAccuracy = 0.99f;
  static constexpr int kPredictIterations = 300;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void Launch();
  void Active() { Launch(); }

 private:
  bool TargetOnRight() const;
  const Input* input_ = nullptr;
  float airTime_ = 0;
};

}  // namespace nr
