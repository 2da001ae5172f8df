#include "player/FiTieu.h"

#include "player/ShurikenFlight.h"
#include "player/WeaponSurface.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

namespace {
constexpr float kPropPush = 200000;  // force along the flight on a pushable prop
}

void FiTieu::Reflect(TypeBuilder<FiTieu>& t) {
  t.Field("dirF", &FiTieu::dirF)
      .Field("maxSpeed", &FiTieu::maxSpeed)
      .Field("mainCam", &FiTieu::mainCam)
      .Field("dir", &FiTieu::dir)
      .Field("layer", &FiTieu::layer)
      .Field("timeToLife", &FiTieu::timeToLife)
      .Field("maxLifeTime", &FiTieu::maxLifeTime)
      .Field("effectScript", &FiTieu::effectScript);
}

void FiTieu::OnEnable() { timeToLife = runtime().Now() + maxLifeTime; }

void FiTieu::Start() {
  shuriken::FindLevelObjects(*this);
  dir = shuriken::Direction(dirF == DirFly::Right);
}

void FiTieu::FixedUpdate() { shuriken::Step(*this); }

bool FiTieu::Strike(const RaycastHit2D& hit) {
  GameObject& o = hit.collider->gameObject();
  const WeaponSurface s = SurfaceOf(o);
  Vec2 at = hit.point;
  if (s == WeaponSurface::PL) {
    if (auto* body = o.GetComponent<Rigidbody2D>()) body->AddForceAtPosition(dir * kPropPush, hit.point);
  } else if (s == WeaponSurface::ThungGo) {
    o.SendMessage("Hit", hit.point);
    at = o.transform().position().xy();
  } else if (s != WeaponSurface::Other) {
    o.SendMessage("Hit", hit.point);
  }
  if (effectScript) Splash(*effectScript, s, at);
  return true;
}

}  // namespace nr
