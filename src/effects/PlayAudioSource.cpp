/*
 * Reflect registers PlayAudio by name, and the call plays the source with whatever clip it already
 * holds.
 */
#include "effects/PlayAudioSource.h"

#include "platform/audio/AudioSource.h"

namespace nr {

void PlayAudioSource::Reflect(TypeBuilder<PlayAudioSource>& t) {
  t.Field("SoundSource", &PlayAudioSource::SoundSource).Method("PlayAudio", &PlayAudioSource::PlayAudio);
}

void PlayAudioSource::PlayAudio() {
  if (AudioSource* s = SoundSource.get()) s->Play();
}

}  // namespace nr
