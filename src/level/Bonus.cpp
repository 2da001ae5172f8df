/*
 * Turns a trigger contact into one call on the hero, chosen by the other object's tag, and then
 * removes that object.
 */
#include "level/Bonus.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void Bonus::Reflect(TypeBuilder<Bonus>& t) { t.Field("mainScript", &Bonus::mainScript); }

void Bonus::OnTriggerEnter2D(Collider2D& coll) {
  NinjaMovementScript* hero = mainScript.get();
  GameObject& pickup = coll.gameObject();
  // A pickup already taken this step (it touched two of the hero's colliders) is inactive.
  if (!hero || !pickup.activeInHierarchy()) return;
  // Read while the pickup still exists, for the calls that need the place where it lay.
  const Vec3 at = pickup.transform().position();
  const std::string& tag = pickup.tag();
  if (tag == "Money") hero->AnTien(at);
  else if (tag == "TienTo") hero->AnTienTo(at);
  else if (tag == "BV") hero->AnBV();
  else if (tag == "Soul") hero->AnMau(at);
  else if (tag == "DM") hero->AnDM(at);
  else if (tag == "Scroll") hero->AnScroll(at);
  else return;
  // Reached only for a known tag, since the last else returns. The removal follows the hero's
  // call.
  scene().Destroy(&pickup);
}

}  // namespace nr
