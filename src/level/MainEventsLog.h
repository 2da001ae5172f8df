#pragma once
// The level hub, on the object tagged "MainEventLog": the level's bookkeeper and voice. This holds
// what the hero reads and calls at start-up and while moving: the skill values (the level-0
// upgrade values until the upgrade tables fill them in), the opening fade, and the jump and
// footstep sound hooks.
//
// The opening fade: FadeIn slows the camera and, after kFadeSeconds, FadeInDone ends the hero's
// walk-in (both direction flags cleared), gives the camera its speed back and makes the hero's
// position the first respawn point.
#include "platform/core/Component.h"

namespace nr {

class CameraFollowTarget;
class NinjaMovementScript;

class MainEventsLog : public Component {
  NR_COMPONENT(MainEventsLog, Component)

 public:
  static void Reflect(TypeBuilder<MainEventsLog>& t);

  static constexpr float kFadeSeconds = 1.0f;
  static constexpr float kFadeCameraSlowdown = 2.0f;

  Ref<NinjaMovementScript> NinjaMovScript;  // the hero; found by the tag "Player" when left unset
  Ref<CameraFollowTarget> cameraScript;     // the camera; found by the tag "Cam" when left unset

  // Skill values, seconds.
  float dashCoolDown = 16;
  float timeBV = 8;
  float transCoolDown = 12;
  float transTime = 4;

  void FadeIn();
  void FadeInDone();
  // Voice of a jump; silent for now.
  void playerJump() {}
  // A footstep; silent for now.
  void Step() {}

 private:
  NinjaMovementScript* Hero();
  CameraFollowTarget* Camera();
};

}  // namespace nr
