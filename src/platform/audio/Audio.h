#pragma once
// The runtime's audio service (one per run, shared by every scene): the listener's master volume
// and pause, and the current output. Sounds go to the silent backend (which records every play as a
// "sound" event) until a device is opened, so headless runs and tests never need one.
// Get it with runtime.GetService<Audio>().
#include <cstdint>
#include <memory>

#include "platform/audio/AudioBackend.h"

namespace nr {

class Runtime;

class Audio {
 public:
  explicit Audio(Runtime& rt);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Scales every sound, 0..1; values outside are clamped (not a number counts as 0).
  void SetMasterVolume(float volume);
  float masterVolume() const { return master_; }

  // Holds every sound where it is (their clocks stop too) until unpaused; each source's own
  // Pause/UnPause is kept apart from this.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  // Opens the sound device (SDL_mixer) for windowed play. If it cannot be opened, logs one warning
  // line and keeps the silent backend. Returns whether a device is open.
  bool OpenDevice();
  // Back to the silent backend (call before SDL_Quit).
  void CloseDevice();
  bool deviceOpen() const { return backend_->isDevice(); }

  // Replaces the output (tests pass a recording one). Sounds under way carry on there from the
  // next frame, restarted from their beginning on a device.
  void UseBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // Changes with every new backend, so that sources notice they must move their sounds.
  uint32_t generation() const { return generation_; }

 private:
  Runtime& rt_;
  std::unique_ptr<AudioBackend> backend_;
  uint32_t generation_ = 1;
  float master_ = 1;
  bool paused_ = false;
  bool warned_ = false;
};

}  // namespace nr
