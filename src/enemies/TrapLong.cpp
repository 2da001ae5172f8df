/*
 * Catches the hero once and either breaks at once or holds him under a cage. Update follows him
 * while actived is set and breaks the trap if he dies. Removal is timed from the contact, not from
 * the end of the hold, and timeHold is only passed on to the hero.
 */
#include "enemies/TrapLong.h"

#include "effects/EffectController.h"
#include "enemies/TrapLinks.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void TrapLong::Reflect(TypeBuilder<TrapLong>& t) {
  t.Field("timeHold", &TrapLong::timeHold)
      .Field("CaiLong", &TrapLong::CaiLong)
      .Field("anim", &TrapLong::anim)
      .Field("actived", &TrapLong::actived)
      .Field("player", &TrapLong::player)
      .Field("ninjaScript", &TrapLong::ninjaScript)
      .Field("used", &TrapLong::used)
      .Field("br", &TrapLong::br)
      .Method("TrapBreak", &TrapLong::TrapBreak);
}

void TrapLong::Start() {
  actived = false;
  used = false;
  // An animator already assigned is kept; the lookup is just a fallback.
  if (!anim) anim = GetComponent<Animator>();
}

void TrapLong::OnTriggerEnter2D(Collider2D& other) {
  if (used || !other.gameObject().CompareTag("Player")) return;
  // Set before anything else, so a second contact can't repeat the hold or the removal.
  used = true;
  if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(false);
  player = &other.gameObject();
  ninjaScript = other.gameObject().GetComponent<NinjaMovementScript>();
  if (EffectController* fx = traps::FindEffects(scene())) fx->DamBayGau();
  if (anim) anim->SetTrigger("Hit");
  NinjaMovementScript* ninja = ninjaScript.get();
  if (!ninja) return;  // spent, its collider off
  if (traps::BreaksFree(*ninja)) {
    Break();
    FollowPlayer();
    actived = false;
  } else {
    player->SendMessage("TrapHold", timeHold);
    actived = true;
    // The cage is switched on only for a hero who is really held.
    if (CaiLong) CaiLong->SetActive(true);
  }
  scene().Destroy(&gameObject(), kRemoveDelay);
}

void TrapLong::Update() {
  if (!actived) return;
  NinjaMovementScript* ninja = ninjaScript.get();
  if (ninja && !ninja->isDieing) {
    FollowPlayer();
    return;
  }
  // Break clears actived, so this branch runs once and queues a single TrapBreak.
  Break();
  Invoke("TrapBreak", kBreakDelay);
}

void TrapLong::FollowPlayer() {
  if (player) traps::FollowX(gameObject(), *player);
}

void TrapLong::TrapBreak() {
  // After a death br is already set, so this repeats neither animation nor sound.
  Break();
  scene().Destroy(&gameObject(), kRemoveDelay);
}

void TrapLong::Break() {
  if (br) return;
  if (anim) anim->SetTrigger("Break");
  if (EffectController* fx = traps::FindEffects(scene())) fx->DamBayGau();
  actived = false;
  br = true;
}

}  // namespace nr
