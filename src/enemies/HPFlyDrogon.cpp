#include "enemies/HPFlyDrogon.h"

#include "level/LandmarkContacts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneJson.h"
#include "platform/physics/Collider2D.h"

namespace nr {

void HPFlyDrogon::Reflect(TypeBuilder<HPFlyDrogon>& t) {
  t.Field("flySpeed", &HPFlyDrogon::flySpeed)
      .Field("CucMau", &HPFlyDrogon::CucMau)
      .Field("Pos", &HPFlyDrogon::Pos)
      .Field("Chin", &HPFlyDrogon::Chin)
      .Field("player", &HPFlyDrogon::player)
      .Field("flyUp", &HPFlyDrogon::flyUp)
      .Method("Hit", &HPFlyDrogon::Hit)
      .Method("Hit2", &HPFlyDrogon::Hit2)
      .Method("DashOver", &HPFlyDrogon::DashOver);
}

void HPFlyDrogon::Start() {
  flyUp = false;
  player = scene().FindWithTag("Player");
  // The whole carrier goes off until the scene switches it on (an HPFly line): Start has run by
  // then, so it flies from where it was placed.
  gameObject().SetActive(false);
}

void HPFlyDrogon::Update() {
  const float step = flySpeed * runtime().DeltaTime();
  transform().Translate({-step, flyUp ? step : 0.0f, 0});
  if (player && transform().position().x < player->transform().position().x - kBehind)
    scene().Destroy(&gameObject());
}

void HPFlyDrogon::Hit() {
  // The blow comes through the collider; once it is off nothing strikes the carrier again, and a
  // message sent some other way finds it already climbing.
  auto* collider = GetComponent<Collider2D>();
  if (flyUp || (collider && !collider->enabled())) return;
  if (collider) collider->SetEnabled(false);
  flyUp = true;
  if (Chin) Chin->SetActive(false);
  if (GameObject* orb = InstantiateTemplate(*this, CucMau, "CucMau", nullptr)) {
    const Vec3 at = Pos ? Pos->transform().position() : transform().position();
    orb->transform().SetPosition(at);
    orb->transform().SetRotation(0);
  }
}

}  // namespace nr
