#include "player/FiTieuGolden.h"

#include "player/ShurikenFlight.h"
#include "player/WeaponSurface.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

namespace {

constexpr float kPropPush = 200000;  // force along the flight on a pushable prop

bool Pierces(WeaponSurface s) {
  switch (s) {
    case WeaponSurface::Enemy:
    case WeaponSurface::Metal:
    case WeaponSurface::Trap:
    case WeaponSurface::Wood:
    case WeaponSurface::Su:
    case WeaponSurface::Ong: return true;
    default: return false;
  }
}

}  // namespace

void FiTieuGolden::Reflect(TypeBuilder<FiTieuGolden>& t) {
  t.Field("dirF", &FiTieuGolden::dirF)
      .Field("maxSpeed", &FiTieuGolden::maxSpeed)
      .Field("mainCam", &FiTieuGolden::mainCam)
      .Field("dir", &FiTieuGolden::dir)
      .Field("layer", &FiTieuGolden::layer)
      .Field("timeToLife", &FiTieuGolden::timeToLife)
      .Field("maxLifeTime", &FiTieuGolden::maxLifeTime)
      .Field("effectScript", &FiTieuGolden::effectScript);
}

void FiTieuGolden::OnEnable() { timeToLife = runtime().Now() + maxLifeTime; }

void FiTieuGolden::Start() {
  shuriken::FindLevelObjects(*this);
  dir = shuriken::Direction(dirF == DirFly::Right);
}

void FiTieuGolden::FixedUpdate() { shuriken::Step(*this); }

bool FiTieuGolden::Strike(const RaycastHit2D& hit) {
  GameObject& o = hit.collider->gameObject();
  WeaponSurface s = SurfaceOf(o);
  if (s == WeaponSurface::ThungGo) s = WeaponSurface::Other;
  if (s == WeaponSurface::PL) {
    if (auto* body = o.GetComponent<Rigidbody2D>()) body->AddForceAtPosition(dir * kPropPush, hit.point);
  } else if (s != WeaponSurface::Other) {
    o.SendMessage("Hit2", hit.point);
  }
  if (effectScript) Splash(*effectScript, s, hit.point);
  return !Pierces(s);
}

}  // namespace nr
