#pragma once
// The backend of headless runs and tests: no device, no sound. Every new play becomes a runtime
// event {"kind": "sound", "source": <object path>, "clip": <clip name>} for the state dump.
#include "platform/audio/AudioBackend.h"

namespace nr {

class Runtime;

class SilentAudioBackend : public AudioBackend {
 public:
  explicit SilentAudioBackend(Runtime& rt) : rt_(rt) {}
  AudioHandle Start(const AudioStart& start) override;
  void Stop(AudioHandle) override {}
  void SetGain(AudioHandle, float) override {}
  void SetPaused(AudioHandle, bool) override {}
  void SetAllPaused(bool) override {}
  bool isDevice() const override { return false; }

 private:
  Runtime& rt_;
};

}  // namespace nr
