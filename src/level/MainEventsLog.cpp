#include "level/MainEventsLog.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "player/CameraFollowTarget.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void MainEventsLog::Reflect(TypeBuilder<MainEventsLog>& t) {
  t.Field("NinjaMovScript", &MainEventsLog::NinjaMovScript)
      .Field("cameraScript", &MainEventsLog::cameraScript)
      .Field("dashCoolDown", &MainEventsLog::dashCoolDown)
      .Field("timeBV", &MainEventsLog::timeBV)
      .Field("transCoolDown", &MainEventsLog::transCoolDown)
      .Field("transTime", &MainEventsLog::transTime)
      .Method("FadeIn", &MainEventsLog::FadeIn)
      .Method("FadeInDone", &MainEventsLog::FadeInDone)
      .Method("playerJump", &MainEventsLog::playerJump)
      .Method("Step", &MainEventsLog::Step);
}

NinjaMovementScript* MainEventsLog::Hero() {
  if (!NinjaMovScript)
    if (GameObject* p = scene().FindWithTag("Player")) NinjaMovScript = p->GetComponent<NinjaMovementScript>();
  return NinjaMovScript.get();
}

CameraFollowTarget* MainEventsLog::Camera() {
  if (!cameraScript)
    if (GameObject* c = scene().FindWithTag("Cam")) cameraScript = c->GetComponent<CameraFollowTarget>();
  return cameraScript.get();
}

void MainEventsLog::FadeIn() {
  if (CameraFollowTarget* cam = Camera()) cam->FollowSpeed -= kFadeCameraSlowdown;
  Invoke("FadeInDone", kFadeSeconds);
}

void MainEventsLog::FadeInDone() {
  if (NinjaMovementScript* hero = Hero()) {
    hero->Btn_Left_bool = false;
    hero->Btn_Right_bool = false;
    hero->ActiveCheckpoint = hero->transform().position();
  }
  if (CameraFollowTarget* cam = Camera()) cam->FollowSpeed += kFadeCameraSlowdown;
}

}  // namespace nr
