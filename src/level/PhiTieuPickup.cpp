/*
 * Turns the hero's touch into an instant recharge. The hero's script is looked up on the touching
 * object, and the hub and the effects are reached through it, so the pickup needs no links of its
 * own.
 */
#include "level/PhiTieuPickup.h"

#include "effects/EffectController.h"
#include "level/MainEventsLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void PhiTieuPickup::Reflect(TypeBuilder<PhiTieuPickup>& t) { t.Field("taken", &PhiTieuPickup::taken); }

void PhiTieuPickup::OnTriggerEnter2D(Collider2D& other) {
  auto* hero = other.gameObject().GetComponent<NinjaMovementScript>();
  if (taken || !hero || !other.gameObject().CompareTag("Player")) return;
  taken = true;
  hero->canFi = hero->canFi2 = true;
  // With the running flags off, UpdateIndicators skips both fills until a new cooldown starts
  // them.
  if (MainEventsLog* hub = hero->MainEventsLog_script.get()) hub->isFiFill = hub->isFiFill2 = false;
  if (EffectController* fx = hero->effectController.get()) fx->AnTien(transform().position().xy());
  scene().Destroy(&gameObject());
}

}  // namespace nr
