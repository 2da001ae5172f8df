/*
 * Keeps one output backend in place at all times and replaces it as a whole. Opening and closing
 * the device both end in UseBackend, which raises the generation; each audio source compares that
 * number with the one its voices carry and starts them again on the new output.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/ContentError.h"
#include "platform/core/Runtime.h"

namespace nr {

Audio::Audio(Runtime& rt) : rt_(rt), backend_(std::make_unique<SilentAudioBackend>(rt)) {}

Audio::~Audio() = default;

void Audio::SetMasterVolume(float volume) { master_ = volume > 0 ? (volume < 1 ? volume : 1) : 0; }

void Audio::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  backend_->SetAllPaused(paused);
}

bool Audio::OpenDevice() {
  if (deviceOpen()) return true;
  std::string problem;
  std::unique_ptr<MixerAudioBackend> device = MixerAudioBackend::Open(rt_, problem);
  if (!device) {
    if (!warned_) rt_.Log("warning: cannot open the audio device (" + ContentError::OneLine(problem) + "); playing without sound");
    warned_ = true;
    return false;
  }
  UseBackend(std::move(device));
  return true;
}

void Audio::CloseDevice() {
  if (deviceOpen()) UseBackend(std::make_unique<SilentAudioBackend>(rt_));
}

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_unique<SilentAudioBackend>(rt_);
  // The new backend must hear of a listener's pause already in force, because SetPaused returns
  // early while the value stays the same.
  if (paused_) backend->SetAllPaused(true);
  backend_.swap(backend);  // the old one (and any device) goes at the end of this call
  ++generation_;
}

}  // namespace nr
