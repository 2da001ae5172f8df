// The hero's attack skills: the dash, the shuriken throw and the sword strike.
//
// Each press is refused while its skill cools down (the dash by the game time timeToDash, the
// throw and the strike by canFi / canFi2) and in the Check pose; the throw and the strike also
// while dashing. An accepted press writes the cooldown fill the hub draws on the skill's button and
// starts the skill's timed routine. The cooldown routines are never cancelled.
#include <string>

#include "effects/EffectController.h"
#include "level/MainEventsLog.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/FiTieuPool.h"
#include "player/NinjaMovementScript.h"

namespace nr {

namespace {

constexpr int kDashParticles = 20;
const std::string kDashKey = "l";
const std::string kShurikenKey = "Return";
const std::string kSwordKey = "quote";

}  // namespace

void NinjaMovementScript::ReadSkillKeys() {
  const Input& in = *input_;
  if (in.GetKeyDown(kDashKey)) Button_Dash_press();
  if (in.GetKeyDown(kShurikenKey)) Button_Fi_press();
  if (in.GetKeyDown(kSwordKey)) Button_Fi2_press();
}

// ---- dash ----

void NinjaMovementScript::Button_Dash_press() {
  if (!ready_) return;
  const float now = runtime().Now();
  if (now < timeToDash || Checking) return;
  timeToDash = now + DashCoolDown;
  if (MainEventsLog* hub = MainEventsLog_script.get()) {
    hub->dtime = DashCoolDown;
    hub->isDashFill = true;
    hub->timeDashFill = now + DashCoolDown;
  }
  StartCoroutine(Dash());
}

Routine NinjaMovementScript::Dash() {
  Btn_Jump_bool = false;  // ends a jump rise
  AnimatorController->SetBool("Dashing", true);
  AnimatorController->SetTrigger("Dash");
  dashOk = 0;
  dashing = true;
  if (AudioSource_Dash) AudioSource_Dash->Play();
  body_->SetFreezeRotation(true);
  body_->SetVelocity({0, 0});
  if (JumpParticles_floor) JumpParticles_floor->Emit(kDashParticles);
  co_await WaitForSeconds(kDashSeconds);
  body_->SetVelocity({0, body_->velocity().y});
  dashing = false;
  if (dashOk > 0 && MainEventsLog_script) MainEventsLog_script->playerDashOk(dashOk);
  body_->SetFreezeRotation(false);
  AnimatorController->SetBool("Dashing", false);
}

// He hangs in the air and glides toward dashPos, unless something of the dash layer is within a
// unit ahead; everything around him hears "DashOver", and what dies of it reports back to dashOk.
void NinjaMovementScript::DashStep(float dt) {
  Rigidbody2D& rb = *body_;
  rb.SetVelocity({0, 0});
  rb.SetGravityScale(0);
  Vec2 pos = transform().position().xy();
  if (dashPos) {
    const Vec2 goal = dashPos->transform().position().xy();
    // A probe for something solid: checkpoints, gates and other triggers do not stop the dash.
    if (!Physics2D::Raycast(scene(), pos, (goal - pos).Normalized(), kDashProbe, dashLayer, QueryTriggers::Ignore)) {
      pos = Vec2::MoveTowards(pos, goal, dashSpeed * dt);
      rb.SetPosition(pos);
    }
  }
  Physics2D::OverlapCircleNonAlloc(scene(), pos, kDashReach, dashStruck_);
  for (Collider2D* c : dashStruck_) c->gameObject().SendMessage("DashOver");
}

// ---- shuriken ----

void NinjaMovementScript::Button_Fi_press() {
  if (!ready_ || !canFi || dashing || Checking) return;
  if (MainEventsLog* hub = MainEventsLog_script.get()) {
    hub->ftime = FiCoolDown;
    hub->isFiFill = true;
    hub->timeFiFill = runtime().Now() + FiCoolDown;
  }
  StartCoroutine(Fi());
  StartCoroutine(FCoolDown());
}

Routine NinjaMovementScript::Fi() {
  canFi = false;
  AnimatorController->SetBool("Fing", !IsGrounded);
  AnimatorController->SetTrigger("Fi");
  FiTieuPool* pool = fiPool.get();
  if (GameObject* shuriken = pool ? (PlayerLooksRight ? pool->GetFiR() : pool->GetFiL()) : nullptr) {
    if (FiPos) shuriken->transform().SetPosition(FiPos->transform().position());
    shuriken->SetActive(true);
  }
  if (AudioSource_Fi) AudioSource_Fi->Play();
  co_await WaitForSeconds(kStrikeSeconds);
  AnimatorController->SetBool("Fing", false);
}

Routine NinjaMovementScript::FCoolDown() {
  co_await WaitForSeconds(FiCoolDown);
  canFi = true;
}

// ---- sword ----

void NinjaMovementScript::Button_Fi2_press() {
  if (!ready_ || !canFi2 || dashing || Checking) return;
  if (MainEventsLog* hub = MainEventsLog_script.get()) {
    hub->ftime2 = FiCoolDown2;
    hub->isFiFill2 = true;
    hub->timeFiFill2 = runtime().Now() + FiCoolDown2;
  }
  StartCoroutine(Fi2());
  StartCoroutine(FCoolDown2());
}

// The hit box is in play for the strike's 0.3 s; what enters it is struck by its sword component.
Routine NinjaMovementScript::Fi2() {
  canFi2 = false;
  AnimatorController->SetBool("Fing2", !IsGrounded);
  AnimatorController->SetTrigger("Fi2");
  if (AudioSource_Fi) AudioSource_Fi->Play();
  if (swordHitBox) swordHitBox->SetActive(true);
  co_await WaitForSeconds(kStrikeSeconds);
  if (swordHitBox) swordHitBox->SetActive(false);
  AnimatorController->SetBool("Fing2", false);
}

Routine NinjaMovementScript::FCoolDown2() {
  co_await WaitForSeconds(FiCoolDown2);
  canFi2 = true;
}

// ---- critical hits ----

void NinjaMovementScript::CritEnemy() {
  if (effectController) effectController->Crit();
}

}  // namespace nr
