#include "enemies/jumpboss.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TrajectoryPredictor.h"
#include "platform/render/SpriteRenderer.h"

namespace nr {

namespace {
// A leap counts as over once the body has slowed to a near stop after a short moment in the air.
constexpr float kLeapSettleSpeed = 0.2f;
constexpr float kLeapMinAir = 0.2f;
constexpr int kLeaperIgnoresHeroLayer = 8;
}  // namespace

void jumpboss::Reflect(TypeBuilder<jumpboss>& t) {
  t.Field("target", &jumpboss::target)
      .Field("gocban", &jumpboss::gocban)
      .Field("dir", &jumpboss::dir)
      .Field("force", &jumpboss::force)
      .Field("tp", &jumpboss::tp)
      .Field("landMark", &jumpboss::landMark)
      .Field("leapSound", &jumpboss::leapSound)
      .Field("anim", &jumpboss::anim)
      .Field("flying", &jumpboss::flying)
      .Field("predictedLanding", &jumpboss::predictedLanding)
      .Method("Launch", &jumpboss::Launch)
      .Method("Active", &jumpboss::Active);
}

void jumpboss::Start() {
  input_ = runtime().GetService<Input>();
  auto* predictor = gameObject().AddComponent<TrajectoryPredictor>();
  predictor->predictionType = PredictionType::Prediction2D;
  predictor->accuracy = kPredictAccuracy;
  predictor->iterationLimit = kPredictIterations;
  // Its own body, the hero and the other enemies do not end a leap: only what it can stand on.
  predictor->layerMask &= ~((1 << gameObject().layer()) | (1 << kLeaperIgnoresHeroLayer));
  tp = predictor;
  if (landMark) landMark->SetActive(false);
  // The drawing faces right: it sits facing the side it will leap to.
  if (auto* look = GetComponent<SpriteRenderer>()) look->flipX = !TargetOnRight();
}

bool jumpboss::TargetOnRight() const {
  return !target || target->transform().position().x >= transform().position().x;
}

void jumpboss::Update() {
  if (input_ && input_->GetKeyDown("T")) Launch();
}

// The mark is the jumper's child: after the frame's physics, put it back on the landing spot.
void jumpboss::LateUpdate() {
  if (flying && landMark) landMark->transform().SetPosition({predictedLanding.x, predictedLanding.y, 0});
}

void jumpboss::FixedUpdate() {
  if (!flying) return;
  airTime_ += runtime().DeltaTime();
  auto* body = GetComponent<Rigidbody2D>();
  if (airTime_ >= kLeapMinAir && (!body || body->velocity().Length() < kLeapSettleSpeed)) {
    flying = false;
    if (landMark) landMark->SetActive(false);
    if (anim) anim->SetBool("Air", false);
  }
}

void jumpboss::Launch() {
  auto* body = GetComponent<Rigidbody2D>();
  if (!body || !dir) return;
  body->SetVelocity({0, 0});
  const bool right = TargetOnRight();
  dir->transform().SetRotation(right ? gocban : 180 - gocban);
  const Vec2 r = dir->transform().right();
  const Vec2 velocity{r.x * force, r.y * force};
  body->SetVelocity(velocity);
  flying = true;
  airTime_ = 0;
  if (tp) {
    const Vec2 gravity = Physics2D::gravity(scene()) * body->gravityScale();
    predictedLanding = tp->Predict2D(transform().position().xy(), velocity, gravity, body->linearDrag()).point;
    if (landMark) {
      landMark->transform().SetPosition({predictedLanding.x, predictedLanding.y, 0});
      landMark->SetActive(true);
    }
  }
  if (leapSound) leapSound->Play();
  if (anim) anim->SetBool("Air", true);
}

}  // namespace nr
