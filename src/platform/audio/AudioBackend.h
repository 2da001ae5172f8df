#pragma once
// Where sound goes: a device (SDL_mixer) or nowhere (the silent backend of headless runs, which
// records every play instead). The Audio service owns one at a time; audio sources keep their own
// playback clocks and only tell the backend to start, stop, pause and change loudness.
#include <cstdint>

namespace nr {

class AudioClip;
class AudioSource;

using AudioHandle = uint64_t;  // a started sound; 0 is none
constexpr AudioHandle kNoAudioHandle = 0;

struct AudioStart {
  const AudioSource& source;
  const AudioClip& clip;
  float gain;     // 0..1, master volume included
  float pitch;    // playback rate, 0.25..3
  bool loop;
  bool resumed;   // a sound already under way moving to this backend (not a new play)
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual AudioHandle Start(const AudioStart& start) = 0;
  // Handles of sounds that have ended by themselves are ignored.
  virtual void Stop(AudioHandle h) = 0;
  virtual void SetGain(AudioHandle h, float gain) = 0;
  virtual void SetPaused(AudioHandle h, bool paused) = 0;
  // The listener's pause: everything holds, whatever each sound's own pause says.
  virtual void SetAllPaused(bool paused) = 0;
  virtual bool isDevice() const = 0;
};

}  // namespace nr
