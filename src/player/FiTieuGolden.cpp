/*
 * Resolves a golden shuriken's hit by pushing the struck object or sending it "Hit2", then showing
 * a splash. Strike returns true when the shuriken must stop, the opposite of what Pierces says.
 */
#include "player/FiTieuGolden.h"

#include "platform/physics/RaycastHit2D.h"
#include "player/WeaponSurface.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

namespace {

bool Pierces(WeaponSurface s) {
  switch (s) {
    case WeaponSurface::Enemy:
    case WeaponSurface::Metal:
    case WeaponSurface::Trap:
    case WeaponSurface::Wood:
    case WeaponSurface::Su:
    case WeaponSurface::Ong: return true;
    // A surface not listed above stops the shuriken, and so would one added to the enum later.
    default: return false;
  }
}

}  // namespace

bool FiTieuGolden::Strike(const RaycastHit2D& hit) {
  GameObject& o = hit.collider->gameObject();
  WeaponSurface s = SurfaceOf(o);
  // Changed to Other before the tests below, so that it gets no message, shows the splash of Other
  // and stops the shuriken.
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
