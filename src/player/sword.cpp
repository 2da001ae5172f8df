/*
 * Handles a trigger contact in order: read the surface from the tag, send the object its message,
 * then show the splash. Without an effects object only the splash is lost; the message still goes
 * out.
 */
#include "player/sword.h"

#include "effects/EffectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "player/WeaponSurface.h"

namespace nr {

void sword::Reflect(TypeBuilder<sword>& t) {
  t.Field("vec", &sword::vec).Field("effectScript", &sword::effectScript);
}

void sword::Start() {
  GameObject* fx = scene().FindWithTag("Effect");
  effectScript = fx ? fx->GetComponent<EffectController>() : nullptr;
}

void sword::OnTriggerEnter2D(Collider2D& other) {
  GameObject& o = other.gameObject();
  // Taken before the surface is tested, so contacts that are then ignored change it too.
  vec = o.transform().position().xy();
  const WeaponSurface s = SurfaceOf(o);
  if (s == WeaponSurface::PL || s == WeaponSurface::Other) return;
  o.SendMessage(s == WeaponSurface::Enemy ? "Hit2" : "Hit", vec);
  if (effectScript) Splash(*effectScript, s, vec);
}

}  // namespace nr
