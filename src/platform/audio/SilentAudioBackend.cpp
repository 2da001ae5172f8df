/*
 * Plays nothing, but records each new play as a runtime event; a resumed sound is not recorded a
 * second time.
 */
#include "platform/audio/SilentAudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace nr {

AudioHandle SilentAudioBackend::Start(const AudioStart& start) {
  if (!start.resumed) rt_.RecordEvent("sound", {{"source", start.source.gameObject().Path()}, {"clip", start.clip.name}});
  return kNoAudioHandle;
}

}  // namespace nr
