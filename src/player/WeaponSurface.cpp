/*
 * Maps a tag to a surface through a table, and a surface to an effect call through a switch.
 * Callers can act on the surface between the two steps, as the sword does to choose its message.
 */
#include "player/WeaponSurface.h"

#include <string>

#include "effects/EffectController.h"
#include "platform/core/GameObject.h"

namespace nr {

namespace {

// A new surface needs a row of this kind, an enum value and a case in Splash.
struct TagSurface {
  const char* tag;
  WeaponSurface surface;
};

constexpr TagSurface kTags[] = {
    {"Wall", WeaponSurface::Wall}, {"Enemy", WeaponSurface::Enemy},     {"Metal", WeaponSurface::Metal},
    {"Trap", WeaponSurface::Trap}, {"Wood", WeaponSurface::Wood},       {"ThungGo", WeaponSurface::ThungGo},
    {"Su", WeaponSurface::Su},     {"Ong", WeaponSurface::Ong},         {"PL", WeaponSurface::PL},
};

}  // namespace

// A tag without a row gives Other, so the result can be used without a check.
WeaponSurface SurfaceOf(const GameObject& o) {
  for (const TagSurface& t : kTags)
    if (o.tag() == t.tag) return t.surface;
  return WeaponSurface::Other;
}

void Splash(EffectController& fx, WeaponSurface s, Vec2 p) {
  // There is no default case: an enum value without a case here would make no splash.
  switch (s) {
    case WeaponSurface::Enemy: fx.ToeMau(p); break;
    case WeaponSurface::Metal:
    case WeaponSurface::Trap: fx.ToeLua(p); break;
    case WeaponSurface::Wood: fx.ToeGo(p); break;
    case WeaponSurface::ThungGo: fx.ToeThungGo(p); break;
    case WeaponSurface::Su: fx.ToeSu(p); break;
    case WeaponSurface::Ong: fx.ToeMauXanh(p); break;
    case WeaponSurface::Wall:
    case WeaponSurface::PL:
    case WeaponSurface::Other: fx.ToeDat(p); break;
  }
}

}  // namespace nr
