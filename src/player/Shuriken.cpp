/*
 * Moves a projectile by casting a ray over the stretch it is about to cover, so that even a fast
 * one cannot jump over a thin obstacle on its layers. OnEnable sets the deadline, Start finds the
 * camera and effects and fixes the direction, and FixedUpdate flies until Strike, the band or the
 * deadline ends it.
 */
#include "player/Shuriken.h"

#include <cmath>

#include "effects/EffectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/RaycastHit2D.h"

namespace nr {

void Shuriken::Reflect(TypeBuilder<Shuriken>& t) {
  t.Field("dirF", &Shuriken::dirF)
      .Field("maxSpeed", &Shuriken::maxSpeed)
      .Field("mainCam", &Shuriken::mainCam)
      .Field("dir", &Shuriken::dir)
      .Field("layer", &Shuriken::layer)
      .Field("timeToLife", &Shuriken::timeToLife)
      .Field("maxLifeTime", &Shuriken::maxLifeTime)
      .Field("effectScript", &Shuriken::effectScript);
}

// Set on activation because pooled objects are reused: enabled at 12 s with a life of 3 s, it
// expires after 15 s.
void Shuriken::OnEnable() { timeToLife = runtime().Now() + maxLifeTime; }

void Shuriken::Start() {
  mainCam = scene().FindWithTag("Cam");
  GameObject* fx = scene().FindWithTag("Effect");
  effectScript = fx ? fx->GetComponent<EffectController>() : nullptr;
  dir = dirF == DirFly::Right ? Vec2{1, 0} : Vec2{-1, 0};
}

void Shuriken::FixedUpdate() {
  const float dist = maxSpeed * runtime().DeltaTime();
  Transform& t = transform();
  const Vec2 pos = t.position().xy();
  // A solid blade in flight: it passes through triggers (checkpoints, gates, trigger lines).
  const RaycastHit2D hit = Physics2D::Raycast(scene(), pos, dir, dist, layer, QueryTriggers::Ignore);
  if (hit && Strike(hit)) {
    gameObject().SetActive(false);
    return;
  }
  // Also reached after a hit that Strike let pass, so the shuriken flies on through that object.
  const Vec2 next = pos + dir * dist;
  t.SetPosition({next.x, next.y, t.position().z});
  // Only the x distance counts; without a camera the deadline alone limits the flight.
  const bool outOfBand = mainCam && std::abs(next.x - mainCam->transform().position().x) > kCameraBand;
  if (outOfBand || runtime().Now() > timeToLife) gameObject().SetActive(false);
}

}  // namespace nr
