/*
 * Springs on the hero, then either breaks at once or holds him. While actived is set, Update keeps
 * the trap under him and watches for his death, and the Release routine ends the hold. Both may
 * call Break, so br lets it act only once.
 */
#include "enemies/TrapBayGau.h"

#include "effects/EffectController.h"
#include "enemies/TrapLinks.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void TrapBayGau::Reflect(TypeBuilder<TrapBayGau>& t) {
  t.Field("timeHold", &TrapBayGau::timeHold)
      .Field("anim", &TrapBayGau::anim)
      .Field("actived", &TrapBayGau::actived)
      .Field("player", &TrapBayGau::player)
      .Field("ninjaScript", &TrapBayGau::ninjaScript)
      .Field("br", &TrapBayGau::br);
}

void TrapBayGau::Start() {
  actived = false;
  anim = GetComponent<Animator>();
}

void TrapBayGau::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // Switched off first, so the trap can't be sprung again while it holds or waits for removal.
  if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(false);
  player = &other.gameObject();
  ninjaScript = other.gameObject().GetComponent<NinjaMovementScript>();
  if (anim) anim->SetTrigger("Hit");
  if (EffectController* fx = traps::FindEffects(scene())) fx->DamBayGau();
  NinjaMovementScript* ninja = ninjaScript.get();
  if (!ninja) {
    Break();
    RemoveLater();
  } else if (traps::BreaksFree(*ninja)) {
    Break();
    FollowPlayer();
    actived = false;
    RemoveLater();
  } else {
    // The hero gets the same timeHold that Release waits for, so both sides end the hold together.
    player->SendMessage("TrapHold", timeHold);
    StartCoroutine(Release());
    actived = true;
  }
}

void TrapBayGau::Update() {
  if (!actived) return;
  NinjaMovementScript* ninja = ninjaScript.get();
  // A script that has gone counts like a dying hero. Break clears actived, which ends this
  // following.
  if (ninja && !ninja->isDieing) FollowPlayer();
  else Break();
}

void TrapBayGau::FollowPlayer() {
  if (player) traps::FollowX(gameObject(), *player);
}

Routine TrapBayGau::Release() {
  co_await WaitForSeconds(timeHold);
  // Does nothing if his death broke the trap earlier, but removal still starts here: with timeHold
  // 2 it comes 5 s after the snap.
  Break();
  RemoveLater();
}

void TrapBayGau::Break() {
  if (br) return;
  if (anim) anim->SetTrigger("Break");
  if (EffectController* fx = traps::FindEffects(scene())) fx->DamBayGau();
  actived = false;
  br = true;
}

void TrapBayGau::RemoveLater() { scene().Destroy(&gameObject(), kRemoveDelay); }

}  // namespace nr
