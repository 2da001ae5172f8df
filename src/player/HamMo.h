#pragma once
// A breakable cellar door. The first "Hit" (a shuriken, or the sword on a surface) cracks it, the
// second breaks it; a golden shuriken or sword blow on an enemy ("Hit2") and a blast ("Exp") break
// it at once. Breaking removes the door sprite (and the optional passage cover), switches the
// door's collider off so that nothing hits it any more, and plays the animator trigger "Hit".
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class Animator;
class Sprite;

class HamMo : public Component {
  NR_COMPONENT(HamMo, Component)

 public:
  static void Reflect(TypeBuilder<HamMo>& t);

  Sprite* cuaHam1 = nullptr;  // the cracked door
  Sprite* cuaHam2 = nullptr;  // kept with the door's art; nothing shows it
  Ref<GameObject> CuaHam;     // the object drawing the door
  Ref<GameObject> CuaThong;   // optional: removed with the door
  int hp = 3;
  Ref<Animator> anim;

  void Hit(Vec2 p);
  void Hit2(Vec2 p);
  void Exp();

  void Awake() override;

 private:
  void Break();
};

}  // namespace nr
