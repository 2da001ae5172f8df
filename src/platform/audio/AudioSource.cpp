/*
 * Runs the sounds of a source as voices, each with a position advanced from unscaled time, so the
 * end of a sound is worked out here and not asked of the backend. Play, PlayOneShot, Pause and
 * UnPause first bring positions up to now with Progress, then change voices, and Refresh publishes
 * the outcome. Advance does the same each frame and moves voices of another generation to the
 * current backend.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace nr {

namespace {
constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 3.0f;

float Clamp01(float x) { return x > 0 ? (x < 1 ? x : 1) : 0; }  // not a number gives 0
}  // namespace

void AudioSource::Reflect(TypeBuilder<AudioSource>& b) {
  b.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Field("isPlaying", &AudioSource::isPlaying_)
      .Field("time", &AudioSource::time_)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("PlayOneShot", &AudioSource::PlayOneShotByName);
}

// ---- lifecycle ----

void AudioSource::OnEnable() {
  if (auto* sys = scene().GetSystem<AudioSystem>()) sys->Add(this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (auto* sys = scene().GetSystem<AudioSystem>()) sys->Remove(this);
}

// ---- control ----

void AudioSource::Play() {
  Audio* audio = Service();
  if (!audio || !clip || !isActiveAndEnabled()) return;
  const double now = Now();
  // Must run before paused_ is cleared below, or held one-shots would be credited with the time
  // spent paused.
  Progress(now, *audio);
  EndVoice(audio, voices_[0]);
  if (paused_) {
    paused_ = false;
    // Resumes held one-shots as well. A voice of another generation has a handle from a replaced
    // backend, so it is skipped here and started afresh by Advance.
    for (AudioVoice& v : voices_)
      if (v.active && v.generation == audio->generation()) audio->backend().SetPaused(v.handle, false);
  }
  StartVoice(*audio, voices_[0], *clip, 1, loop, now);
  Refresh();
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
  if (!oneShot) {
    runtime().LogError("AudioSource on \"" + gameObject().Path() + "\": PlayOneShot without a clip");
    return;
  }
  Audio* audio = Service();
  if (!audio || !isActiveAndEnabled()) return;
  const double now = Now();
  Progress(now, *audio);
  AudioVoice* slot = nullptr;
  // Takes the first free slot after voice 0, which belongs to Play. With all eight busy the lowest
  // startOrder gives way: among orders 2 to 9, the sound with 2 is cut.
  for (size_t i = 1; i < voices_.size(); ++i) {
    AudioVoice& v = voices_[i];
    if (!v.active) {
      slot = &v;
      break;
    }
    if (!slot || v.startOrder < slot->startOrder) slot = &v;
  }
  EndVoice(audio, *slot);
  // A negative or not-a-number scale becomes 0; one above 1 is kept and limited later in Gain.
  StartVoice(*audio, *slot, *oneShot, volumeScale > 0 ? volumeScale : 0, false, now);
  Refresh();
}

void AudioSource::PlayOneShotByName(const std::string& clipName) {
  AudioClip* c = nullptr;
  try {
    c = runtime().resources().Get<AudioClip>(clipName);
  } catch (const ContentError& e) {
    runtime().LogError(e.what());
    return;
  }
  if (!c) {
    runtime().LogError("AudioSource on \"" + gameObject().Path() + "\": no sound clip named \"" + clipName + "\"");
    return;
  }
  PlayOneShot(c);
}

void AudioSource::Stop() {
  Audio* audio = Service();
  for (AudioVoice& v : voices_) EndVoice(audio, v);
  paused_ = false;
  Refresh();
}

void AudioSource::Pause() {
  Audio* audio = Service();
  if (paused_ || !audio) return;
  // Counts the time played up to this moment, which Progress would leave out once paused_ is set.
  Progress(Now(), *audio);
  paused_ = true;
  for (AudioVoice& v : voices_)
    if (v.active && v.generation == audio->generation()) audio->backend().SetPaused(v.handle, true);
  Refresh();
}

void AudioSource::UnPause() {
  Audio* audio = Service();
  if (!paused_ || !audio) return;
  // Runs while paused_ is still set, so the clock catches up without the pause being added to any
  // position.
  Progress(Now(), *audio);
  paused_ = false;
  for (AudioVoice& v : voices_)
    if (v.active && v.generation == audio->generation()) audio->backend().SetPaused(v.handle, false);
  Refresh();
}

AudioSource* AudioSource::PlayClipAtPoint(Scene& scene, AudioClip* oneShot, Vec3 position, float volume) {
  if (!oneShot) return nullptr;
  GameObject* go = scene.CreateObject("One shot audio");
  go->transform().SetLocalPosition(position);
  // If the component is enabled inside this call, its playOnAwake finds no clip yet and does
  // nothing, hence the explicit Play below.
  auto* src = go->AddComponent<AudioSource>();
  src->clip = oneShot;
  src->volume = volume;
  src->destroyWhenDone_ = true;
  // Awake ran at once unless the scene is building content; then playOnAwake starts it on wake.
  if (src->isActiveAndEnabled()) src->Play();
  return src;
}

bool AudioSource::hasSound() const {
  for (const AudioVoice& v : voices_)
    if (v.active) return true;
  return false;
}

// ---- the clock ----

void AudioSource::Advance(double now, Audio& audio) {
  // Without a sound there is nothing to bring up to date, and Refresh has left isPlaying and time
  // as they would come out again.
  if (silent_) return;
  Progress(now, audio);
  AudioBackend& out = audio.backend();
  for (size_t i = 0; i < voices_.size(); ++i) {
    AudioVoice& v = voices_[i];
    if (!v.active) continue;
    const bool looping = i == 0 && loop;
    const double length = v.clip->lengthSeconds();
    if (v.position >= length) {
      // A clip of no length ends even when looping, since fmod by 0 gives not a number.
      if (!looping || !(length > 0)) {
        EndVoice(&audio, v);
        continue;
      }
      // Keeps the overshoot, even across several rounds: 5.5 in a 2 second clip becomes 1.5.
      v.position = std::fmod(v.position, length);
      if (!v.backendLoops && v.generation == audio.generation()) {
        // Looping was switched on while the clip played once: the backend's sound has ended.
        out.Stop(v.handle);
        // Audio counts generations from 1, so 0 makes the next check start this voice again, now
        // looping.
        v.generation = 0;
      }
    }
    if (v.generation != audio.generation()) {
      v.generation = audio.generation();
      v.backendLoops = looping;
      v.appliedGain = Gain(audio, v);
      v.handle = out.Start(AudioStart{*this, *v.clip, v.appliedGain, Rate(), looping, true});
      if (paused_) out.SetPaused(v.handle, true);
      continue;
    }
    const float g = Gain(audio, v);
    if (g != v.appliedGain) {
      v.appliedGain = g;
      out.SetGain(v.handle, g);
    }
  }
  Refresh();
}

void AudioSource::Progress(double now, const Audio& audio) {
  const bool hold = paused_ || audio.paused();
  const double rate = Rate();
  for (AudioVoice& v : voices_) {
    if (!v.active) continue;
    if (!hold && now > v.lastUpdate) v.position += (now - v.lastUpdate) * rate;
    // Moves on even while held, so a pause is not counted afterwards. When not held, 0.5 seconds
    // at rate 2 adds 1 second of clip.
    v.lastUpdate = now;
  }
}

void AudioSource::StartVoice(Audio& audio, AudioVoice& v, const AudioClip& c, float scale, bool loops, double now) {
  v = AudioVoice{};
  v.clip = &c;
  v.lastUpdate = now;
  v.scale = scale;
  v.active = true;
  silent_ = false;
  v.startOrder = ++startCount_;
  v.backendLoops = loops;
  v.generation = audio.generation();
  v.appliedGain = Gain(audio, v);
  v.handle = audio.backend().Start(AudioStart{*this, c, v.appliedGain, Rate(), loops, false});
  if (paused_) audio.backend().SetPaused(v.handle, true);
}

void AudioSource::EndVoice(Audio* audio, AudioVoice& v) {
  // The handle means something only to the backend that issued it; otherwise the voice is just
  // cleared.
  if (v.active && audio && v.generation == audio->generation()) audio->backend().Stop(v.handle);
  v = AudioVoice{};
}

void AudioSource::Refresh() {
  silent_ = !hasSound();
  isPlaying_.value = !paused_ && !silent_;
  // Follows voice 0 alone, so time stays 0 while only one-shots play, although isPlaying is true.
  time_.value = voices_[0].active ? static_cast<float>(voices_[0].position) : 0.0f;
}

// ---- helpers ----

Audio* AudioSource::Service() const { return runtime().GetService<Audio>(); }

double AudioSource::Now() const { return runtime().time().unscaledTime; }

float AudioSource::Rate() const {
  // A pitch of -2 gives 2, 0.1 gives 0.25, and infinity or not a number gives 1.
  float p = std::fabs(pitch);
  if (!std::isfinite(p)) p = 1;
  return p < kMinPitch ? kMinPitch : (p > kMaxPitch ? kMaxPitch : p);
}

float AudioSource::Gain(const Audio& audio, const AudioVoice& v) const {
  if (mute) return 0;
  // The second clamp is needed because the scale may exceed 1: volume 0.5 with scale 3 and master
  // 1 gives 1, not 1.5.
  return Clamp01(Clamp01(volume) * v.scale * audio.masterVolume());
}

}  // namespace nr
