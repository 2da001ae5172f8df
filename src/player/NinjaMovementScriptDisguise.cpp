// The hero's disguise and his Check pose.
//
// The disguise (key k, the Trans button) turns him into the shape stored under "TransInUse" for
// timeTrans seconds: he runs slower, moves to the disguised physics layer and enemies leave him
// alone. Ending it, by the same control or when its time is up, starts TransCoolDown; a new disguise
// is refused until then. Every change of shape raises a puff and a small hop (off the wall instead
// when he clings to one), and the hub swaps the skill buttons for the disguise-time indicator.
//
// The Check pose (key j held, the Check button held) buys a checkpoint where he stands: he holds
// still for timeForChecking seconds while the hub's gauge fills; letting go early buys nothing.
#include <string>

#include "effects/EffectController.h"
#include "level/MainEventsLog.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

namespace {

const std::string kDisguiseKey = "k";
const std::string kCheckKey = "j";

}  // namespace

void NinjaMovementScript::ReadDisguiseKeys() {
  const Input& in = *input_;
  if (in.GetKeyDown(kDisguiseKey)) Button_Trans_press();
  if (in.GetKeyDown(kCheckKey)) Button_Check_press();
  if (in.GetKeyUp(kCheckKey)) Button_Check_release();
}

// ---- the disguise ----

void NinjaMovementScript::Button_Trans_press() {
  if (!ready_) return;
  if (isTransing) bienhinhnguoc();
  else if (!Freezz && !Checking) bienhinhxuoi();
  timeCheckingAdd = 0;
}

void NinjaMovementScript::Puff() {
  if (effectController) effectController->ToeTuyet(transform().position().xy());
}

void NinjaMovementScript::ShowDisguise(bool disguised) {
  if (Transformer) Transformer->SetActive(disguised);
  if (ninjaroot) ninjaroot->SetActive(!disguised);
  if (trainLine) trainLine->SetActive(!disguised);
}

void NinjaMovementScript::bienhinhxuoi() {
  if (!ready_) return;
  const float now = runtime().Now();
  if (now < timeToTrans) return;
  Puff();
  PlayerSpeed = PlayerSpeedTrans;
  ShowDisguise(true);
  if (IsGrounded) body_->AddForce({0, forceUp});
  if (WallTouch) body_->AddForce({PlayerLooksRight ? kWallPushOff : -kWallPushOff, 0});
  gameObject().SetLayer(kDisguisedLayer);
  isTransing = true;
  tgtrans = now + timeTrans;
  if (MainEventsLog* hub = MainEventsLog_script.get()) {
    hub->BienHinh(true);
    hub->Trans2CoolDownFill(timeTrans);
  }
}

void NinjaMovementScript::bienhinhnguoc() {
  if (!ready_) return;
  const float now = runtime().Now();
  timeToTrans = now + TransCoolDown;
  Puff();
  PlayerSpeed = PlayerSpeedtg;
  ShowDisguise(false);
  if (!Freezz && !Checking) body_->AddForce({0, forceUp});
  gameObject().SetLayer(kHeroLayer);
  isTransing = false;
  if (MainEventsLog* hub = MainEventsLog_script.get()) {
    hub->BienHinh(false);
    hub->TransCoolDownFill(TransCoolDown);
  }
}

// ---- the Check pose ----

void NinjaMovementScript::Button_Check_press() {
  if (!ready_) return;
  MainEventsLog* hub = MainEventsLog_script.get();
  // A dying hero is parked out of sight: a checkpoint bought there would bring him back in the sky.
  // A second press while holding (another finger) must not restart the gauge under the running hold.
  if (!hub || !hub->enoughToCheck || isDieing || Checking) return;
  Checking = true;
  AnimatorController->SetBool("Checking", true);
  hub->FiGPress(timeForChecking);
}

void NinjaMovementScript::Button_Check_release() {
  if (!ready_ || !Checking) return;
  EndCheckPose();
}

void NinjaMovementScript::EndCheckPose() {
  Checking = false;
  AnimatorController->SetBool("Checking", false);
  timeCheckingAdd = 0;
  if (MainEventsLog_script) MainEventsLog_script->FiGRelease();
}

void NinjaMovementScript::HoldCheckPose(float dt) {
  if (!Checking) return;
  timeCheckingAdd += dt;
  if (timeCheckingAdd < timeForChecking) return;
  EndCheckPose();
  EnterCheckPointCash(transform().position());
}

}  // namespace nr
