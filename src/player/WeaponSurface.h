#pragma once
// What a weapon struck, read from the struck object's tag, and the splash each surface makes.
// Shurikens and the sword share these; each weapon decides which surfaces get a damage message
// and which stop it.
#include "platform/core/Math.h"

namespace nr {

class EffectController;
class GameObject;

enum class WeaponSurface { Wall, Enemy, Metal, Trap, Wood, ThungGo, Su, Ong, PL, Other };

WeaponSurface SurfaceOf(const GameObject& o);

// The splash of `s` at `p`: dust for walls, pushable props and anything unknown, blood for enemies,
// sparks for metal and traps, wood chips, barrel splinters, porcelain shards, green blood for insects.
void Splash(EffectController& fx, WeaponSurface s, Vec2 p);

}  // namespace nr
