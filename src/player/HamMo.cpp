/*
 * Takes the blows on a cellar door and removes it when it gives way. Hit can pass through a
 * cracked stage first, while Hit2 and Exp go straight to Break, so the three messages end the same
 * way.
 */
#include "player/HamMo.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace nr {

void HamMo::Reflect(TypeBuilder<HamMo>& t) {
  t.Field("cuaHam1", &HamMo::cuaHam1)
      .Field("cuaHam2", &HamMo::cuaHam2)
      .Field("CuaHam", &HamMo::CuaHam)
      .Field("CuaThong", &HamMo::CuaThong)
      .Field("hp", &HamMo::hp)
      .Field("anim", &HamMo::anim)
      .Method("Hit", &HamMo::Hit)
      .Method("Hit2", &HamMo::Hit2)
      .Method("Exp", &HamMo::Exp);
}

void HamMo::Awake() {
  if (!anim) anim = GetComponent<Animator>();
}

void HamMo::Hit(Vec2) {
  hp -= 1;
  // Only an hp of exactly 2 shows the crack: from 3, the first hit leaves 2 and cracks the door,
  // the second leaves 1 and breaks it. A door that starts with any other hp breaks on its first
  // hit.
  if (hp != 2) {
    Break();
    return;
  }
  if (GameObject* door = CuaHam.get())
    if (auto* r = door->GetComponent<SpriteRenderer>()) r->sprite = cuaHam1;
}

void HamMo::Hit2(Vec2) { Break(); }

void HamMo::Exp() { Break(); }

void HamMo::Break() {
  // The references are checked one by one because the cover is optional and Break can run again
  // once the objects are gone.
  if (GameObject* door = CuaHam.get()) scene().Destroy(door);
  if (GameObject* cover = CuaThong.get()) scene().Destroy(cover);
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
  if (Animator* a = anim.get()) a->SetTrigger("Hit");
}

}  // namespace nr
