#pragma once
// Plays sound clips from a game object, like the reference engine's audio source.
//
// One clip at a time: Play starts `clip` from its beginning and replaces whatever Play started
// before. PlayOneShot layers a clip over it (up to kMaxOneShots at once, the oldest giving way)
// without touching the current one; it never loops. Stop ends both, Pause/UnPause hold and resume
// both.
//
// Playback runs on unscaled time: a clip plays on, and ends, while the time scale is 0 (as sound does
// in the reference engine); only Pause and the listener's pause (Audio::SetPaused) hold it. A clip
// lasts its length / pitch seconds; the pitch is taken as |pitch| within 0.25..3. isPlaying is true
// from Play (or PlayOneShot) until every sound of the source has ended, and false while paused;
// `time` is the position in the current clip. Both are brought up to date at the start of each frame
// and after every call.
//
// Loudness: volume (0..1) × a one-shot's scale × the master volume; mute silences without stopping.
// With playOnAwake the source plays `clip` whenever it is enabled; disabling it (or its object)
// stops it. Play and PlayOneShot on a disabled source are ignored, as is Play with no clip.
#include <array>
#include <string>

#include "platform/audio/AudioVoice.h"
#include "platform/audio/PlaybackValue.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class Audio;
class AudioClip;

class AudioSource : public Component {
  NR_COMPONENT(AudioSource, Component)

 public:
  static void Reflect(TypeBuilder<AudioSource>& b);

  static constexpr int kMaxOneShots = 8;

  AudioClip* clip = nullptr;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
  // The named operation "PlayOneShot": a clip by resource name ("hero/footstep_0"); an unknown name
  // logs an error.
  void PlayOneShotByName(const std::string& clipName);

  bool isPlaying() const { return isPlaying_.value; }
  float time() const { return time_.value; }

  // A new object "One shot audio" at `position` that plays `oneShot` once and destroys itself when
  // it has ended, like the reference engine's PlayClipAtPoint. Null when there is no clip.
  static AudioSource* PlayClipAtPoint(Scene& scene, AudioClip* oneShot, Vec3 position, float volume = 1);
  bool destroysWhenDone() const { return destroyWhenDone_; }
  bool hasSound() const;  // any sound under way, paused or not

  // Brings every sound to `now` (unscaled seconds): ends finished ones, wraps loops, follows volume,
  // mute and backend changes. Called by the AudioSystem at the start of each frame.
  void Advance(double now, Audio& audio);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Audio* Service() const;
  double Now() const;
  float Rate() const;
  float Gain(const Audio& audio, const AudioVoice& v) const;
  void Progress(double now, const Audio& audio);
  void StartVoice(Audio& audio, AudioVoice& v, const AudioClip& c, float scale, bool loops, double now);
  void EndVoice(Audio* audio, AudioVoice& v);
  void Refresh();

  std::array<AudioVoice, kMaxOneShots + 1> voices_{};  // [0]: the clip Play started; then one-shots
  uint64_t startCount_ = 0;
  bool paused_ = false;
  bool destroyWhenDone_ = false;
  bool silent_ = true;  // no voice is active, and isPlaying and time say so (Refresh)
  PlaybackValue<bool> isPlaying_;
  PlaybackValue<float> time_;
};

}  // namespace nr
