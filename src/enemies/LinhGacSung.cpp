/*
 * Gives the gunner his shot and his reload sound. Ban hands NinjaBiBan to the family's Strike as
 * the blow to deal, and a missing effect, muzzle or clip does not stop the strike.
 */
#include "enemies/LinhGacSung.h"

#include "effects/EffectController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void LinhGacSung::Reflect(TypeBuilder<LinhGacSung>& t) {
  t.Field("GunHead", &LinhGacSung::GunHead)
      .Field("audios", &LinhGacSung::audios)
      .Field("napdan", &LinhGacSung::napdan)
      .Field("bandan", &LinhGacSung::bandan)
      .Method("Ban", &LinhGacSung::Ban)
      .Method("Nap", &LinhGacSung::Nap);
}

void LinhGacSung::Ban() {
  EffectController* fx = Effects();
  if (fx && GunHead) fx->FireInTheGun(GunHead->transform().position().xy(), dir);
  PlayClip(bandan);
  Strike(&NinjaMovementScript::NinjaBiBan);
}

void LinhGacSung::Nap() { PlayClip(napdan); }

void LinhGacSung::PlayClip(AudioClip* clip) {
  AudioSource* source = audios.get();
  if (!source || !clip) return;
  // Both sounds share this source, so the clip has to be assigned before each Play.
  source->clip = clip;
  source->Play();
}

}  // namespace nr
