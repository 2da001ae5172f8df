#pragma once
// Sound through SDL_mixer. The device opens as 44.1 kHz 16-bit stereo (SDL converts to whatever the
// hardware takes). Each playing sound gets a mixer channel of its own; when every channel is busy
// the pool doubles, up to kMaxChannels. Volume is gain × 128; looping is the mixer's.
// A short clip is decoded on its first play here (WAV or Ogg Vorbis, through Mix_LoadWAV) and kept
// for the run; a pitch other than 1 plays a resampled copy, made once per clip and pitch (steps of
// 1 %). A long one (a tune, kStreamSeconds or more) at pitch 1 streams from its file through the
// mixer's one music stream instead (a tune decoded would take some 10 MB), looping there without a
// seam; when the stream already plays another sound, or the pitch differs, it is decoded like a short
// one. A clip that cannot be decoded logs one error naming its file and then plays nothing.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace nr {

class Runtime;

class MixerAudioBackend : public AudioBackend {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kFirstChannels = 16;
  static constexpr int kMaxChannels = 256;
  static constexpr double kStreamSeconds = 10;

  // Opens the default audio device; null, with `problem` saying why, when it cannot.
  static std::unique_ptr<MixerAudioBackend> Open(Runtime& rt, std::string& problem);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  AudioHandle Start(const AudioStart& start) override;
  void Stop(AudioHandle h) override;
  void SetGain(AudioHandle h, float gain) override;
  void SetPaused(AudioHandle h, bool paused) override;
  void SetAllPaused(bool paused) override;
  bool isDevice() const override { return true; }

  int channelCount() const { return static_cast<int>(serial_.size()); }
  // The file the music stream plays (empty when it is free) and the clips held decoded.
  const std::string& streamedFile() const { return streamed_; }
  size_t decodedCount() const { return decoded_.size(); }

 private:
  explicit MixerAudioBackend(Runtime& rt, bool canResample);

  struct Pitched {
    std::vector<int16_t> pcm;  // the chunk's samples (the mixer does not own them)
    Mix_Chunk* chunk = nullptr;
  };
  struct Decoded {
    Mix_Chunk* chunk = nullptr;  // null: the file could not be decoded
    std::map<int, std::unique_ptr<Pitched>> pitched;  // by pitch in percent
  };

  Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
  // Starts `start` on the music stream; false when it cannot go there.
  bool Stream(const AudioStart& start, AudioHandle& handle);
  bool OwnsStream(AudioHandle h) const;
  void EndStream();
  void ApplyStream();
  std::unique_ptr<Pitched> Resample(const Mix_Chunk& source, double rate) const;
  int FreeChannel();
  int Owned(AudioHandle h) const;  // the handle's channel while it is still this sound's, else -1
  void Apply(int channel);

  Runtime& rt_;
  bool canResample_;
  std::unordered_map<std::string, Decoded> decoded_;  // by file
  std::vector<uint32_t> serial_;  // per channel: the serial of the sound last started there (0: none)
  std::vector<char> paused_;      // per channel: paused by its source
  uint32_t NextSerial();
  uint32_t nextSerial_ = 1;
  _Mix_Music* music_ = nullptr;  // what the music stream plays
  std::string streamed_;         // its file
  uint32_t musicSerial_ = 0;     // the serial of the sound on the stream (0: none)
  bool musicPaused_ = false;
  bool allPaused_ = false;
};

}  // namespace nr
