#pragma once
// Relays an animation event to a sound: the clip's event calls PlayAudio, which plays `SoundSource`
// (a footstep of a walking prop, a creak of a turning wheel). Without a source it does nothing.
#include "platform/core/Component.h"

namespace nr {

class AudioSource;

class PlayAudioSource : public Component {
  NR_COMPONENT(PlayAudioSource, Component)

 public:
  static void Reflect(TypeBuilder<PlayAudioSource>& t);

  Ref<AudioSource> SoundSource;  // optional

  void PlayAudio();
};

}  // namespace nr
