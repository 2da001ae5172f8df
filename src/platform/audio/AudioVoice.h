#pragma once
// One sound an audio source is playing: its clip, how far into it, and its sound on the backend.
// The source keeps the clock itself (unscaled seconds × pitch), so that playback ends at the same
// moment with or without a device.
#include <cstdint>

#include "platform/audio/AudioBackend.h"

namespace nr {

class AudioClip;

struct AudioVoice {
  const AudioClip* clip = nullptr;
  double position = 0;    // seconds into the clip
  double lastUpdate = 0;  // the unscaled time `position` is current at
  float scale = 1;        // a one-shot's volume scale
  float appliedGain = -1; // the gain the backend last heard
  AudioHandle handle = kNoAudioHandle;
  uint32_t generation = 0;   // the Audio backend generation the handle belongs to
  uint64_t startOrder = 0;   // the oldest one-shot gives way when every slot is taken
  bool backendLoops = false; // started on the backend as a loop
  bool active = false;
};

}  // namespace nr
