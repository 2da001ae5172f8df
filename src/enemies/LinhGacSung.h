#pragma once
// The gunner. He opens fire when the full attack ray meets the hero; his shot (`Ban`, from the
// attack clip's event) flashes at the muzzle, plays the shot clip and hits along the attack ray:
// sparks on a protected hero, else blood and `NinjaBiBan`. `Nap` plays the reload clip.
#include "enemies/FootSoldier.h"

namespace nr {

class AudioClip;
class AudioSource;

class LinhGacSung : public FootSoldier {
  NR_COMPONENT(LinhGacSung, FootSoldier)

 public:
  static void Reflect(TypeBuilder<LinhGacSung>& t);
  Ref<GameObject> GunHead;
  Ref<AudioSource> audios;
  AudioClip* napdan = nullptr;
  AudioClip* bandan = nullptr;
  void Ban();
  void Nap();

 protected:
  float AttackRayLength() const override { return attackDistance; }

 private:
  void PlayClip(AudioClip* clip);
};

}  // namespace nr
