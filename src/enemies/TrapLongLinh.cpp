/*
 * Lets the guard shout shortly after he starts and stab when Xien is called by name. The hero's
 * script is found once and kept, and the sound and blood come from the effect spawner.
 */
#include "enemies/TrapLongLinh.h"

#include "effects/EffectController.h"
#include "enemies/TrapLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void TrapLongLinh::Reflect(TypeBuilder<TrapLongLinh>& t) {
  t.Field("dauGiao", &TrapLongLinh::dauGiao)
      .Field("playerScript", &TrapLongLinh::playerScript)
      .Method("Xien", &TrapLongLinh::Xien)
      .Method("Shout", &TrapLongLinh::Shout);
}

NinjaMovementScript* TrapLongLinh::Player() {
  // Looks again whenever the link is empty, so a hero missing at Start can still be found at the
  // stab.
  if (!playerScript)
    if (GameObject* p = traps::FindPlayer(scene())) playerScript = p->GetComponent<NinjaMovementScript>();
  return playerScript.get();
}

void TrapLongLinh::Start() {
  Player();
  Invoke("Shout", kShoutDelay);
}

void TrapLongLinh::Shout() {
  EffectController* fx = traps::FindEffects(scene());
  if (!fx || !fx->LinhLongClip) return;
  if (AudioSource* source = fx->AudioSDM.get()) {
    // The source belongs to the spawner, so this replaces whatever clip it held.
    source->clip = fx->LinhLongClip;
    source->Play();
  }
}

void TrapLongLinh::Xien() {
  // Blood shows even if no hero is found, and falls back to the guard's own position without a
  // spear tip.
  if (EffectController* fx = traps::FindEffects(scene()))
    fx->ToeMau((dauGiao ? dauGiao->transform() : transform()).position().xy());
  if (NinjaMovementScript* ninja = Player()) ninja->NinjaBiXien();
}

}  // namespace nr
