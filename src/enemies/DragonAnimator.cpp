/*
 * Receives clip events through its registered methods and passes them on, either to the dragon's
 * script or to a sound source. An event whose reference is unset does nothing.
 */
#include "enemies/DragonAnimator.h"

#include "enemies/DragonWalk.h"
#include "platform/audio/AudioSource.h"

namespace nr {

void DragonAnimator::Reflect(TypeBuilder<DragonAnimator>& t) {
  t.Field("mainScript", &DragonAnimator::mainScript)
      .Field("AudioSource_die", &DragonAnimator::AudioSource_die)
      .Field("AudioSource_fire", &DragonAnimator::AudioSource_fire)
      .Method("Xien", &DragonAnimator::Xien)
      .Method("fire", &DragonAnimator::fire)
      .Method("die", &DragonAnimator::die);
}

// The event only sets the moment of the blow; DragonWalk::Xien itself decides whether it lands.
void DragonAnimator::Xien() {
  if (mainScript) mainScript->Xien();
}

void DragonAnimator::fire() {
  if (AudioSource_fire) AudioSource_fire->Play();
}

void DragonAnimator::die() {
  if (AudioSource_die) AudioSource_die->Play();
}

}  // namespace nr
