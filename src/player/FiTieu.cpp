/*
 * Resolves a shuriken's hit: the surface of the struck object decides between a push, a "Hit"
 * message and nothing, and a splash follows when there is an effect script. Strike returns true
 * whatever was struck, which ends the flight.
 */
#include "player/FiTieu.h"

#include "platform/physics/RaycastHit2D.h"
#include "player/WeaponSurface.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

bool FiTieu::Strike(const RaycastHit2D& hit) {
  GameObject& o = hit.collider->gameObject();
  const WeaponSurface s = SurfaceOf(o);
  Vec2 at = hit.point;
  if (s == WeaponSurface::PL) {
    if (auto* body = o.GetComponent<Rigidbody2D>()) body->AddForceAtPosition(dir * kPropPush, hit.point);
  } else if (s == WeaponSurface::ThungGo) {
    o.SendMessage("Hit", hit.point);
    // This surface splashes at the object's own position instead of the point struck.
    at = o.transform().position().xy();
  } else if (s != WeaponSurface::Other) {
    o.SendMessage("Hit", hit.point);
  }
  if (effectScript) Splash(*effectScript, s, at);
  return true;
}

}  // namespace nr
