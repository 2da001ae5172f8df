/*
 * Plays sounds through SDL_mixer by two routes: Start first offers a sound to the single music
 * stream, then falls back to a decoded chunk on a mixer channel. Either way the handle carries a
 * serial above its low 16 bits and a channel in them. Stop, SetGain and SetPaused compare that
 * serial with the current one, so a handle whose channel has since been reused does nothing. A
 * sound is paused while its own flag or the global flag is set, and resumes only when both are
 * clear.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/core/ContentError.h"
#include "platform/core/Runtime.h"

namespace nr {

namespace {

constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kUnitPitch = 100;  // pitches are cached in percent
// The handle's channel field for the music stream (beyond every mixer channel).
constexpr AudioHandle kStreamChannel = 0xFFFF;

// Clamps before scaling: a gain of 0.5 gives 64, 1.7 gives 128, and a negative or NaN gain fails
// the first comparison and gives 0.
int MixerVolume(float gain) {
  const float g = gain > 0 ? (gain < 1 ? gain : 1) : 0;
  return static_cast<int>(std::lround(g * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(Runtime& rt, std::string& problem) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // without the Ogg decoder .ogg clips fail to decode, one error each
  // No allowed changes: SDL converts, so the mixer's format is exactly this one.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kDeviceChannels, kBufferFrames, nullptr, 0) != 0) {
    // The message is read before the shutdown calls, which could replace it.
    problem = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  // Resample reads chunks as 16-bit stereo, so it may run only if the mixer really has that
  // format. Otherwise ChunkFor returns the plain chunk for every pitch.
  const bool canResample = format == AUDIO_S16SYS && channels == kDeviceChannels;
  std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend(rt, canResample));
  Mix_AllocateChannels(kFirstChannels);
  b->serial_.assign(kFirstChannels, 0);
  b->paused_.assign(kFirstChannels, 0);
  return b;
}

MixerAudioBackend::MixerAudioBackend(Runtime& rt, bool canResample) : rt_(rt), canResample_(canResample) {}

MixerAudioBackend::~MixerAudioBackend() {
  // After SDL_Quit the device is already gone; only the memory remains to free.
  const bool live = SDL_WasInit(SDL_INIT_AUDIO) != 0;
  // Playback is halted before anything is freed, since a playing channel still reads its chunk.
  if (live) Mix_HaltChannel(-1);
  if (music_) {
    if (live) Mix_HaltMusic();
    Mix_FreeMusic(music_);
  }
  for (auto& [file, d] : decoded_) {
    // This frees only the chunk made by Mix_QuickLoad_RAW; the samples belong to pcm and go with
    // the map entry.
    for (auto& [pitch, p] : d.pitched) Mix_FreeChunk(p->chunk);
    if (d.chunk) Mix_FreeChunk(d.chunk);
  }
  if (live) Mix_CloseAudio();
  Mix_Quit();
  if (live) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip, float pitch) {
  if (clip.file().empty()) return nullptr;  // made in code: nothing to play
  // A failed decode stays in the map with a null chunk, so later plays of the file return null
  // without decoding or logging again.
  auto [it, fresh] = decoded_.try_emplace(clip.file());
  Decoded& d = it->second;
  if (fresh) {
    d.chunk = Mix_LoadWAV(clip.file().c_str());
    if (!d.chunk) rt_.LogError(ContentError(clip.file(), "cannot be decoded: " + ContentError::OneLine(Mix_GetError())).what());
  }
  if (!d.chunk) return nullptr;
  // Pitch is rounded to whole percents: 1.004 becomes step 100 and shares the plain chunk, while
  // 1.256 becomes step 126 and is resampled at 1.26.
  const int step = static_cast<int>(std::lround(pitch * kUnitPitch));
  if (step == kUnitPitch || !canResample_) return d.chunk;
  std::unique_ptr<Pitched>& p = d.pitched[step];
  if (!p) p = Resample(*d.chunk, static_cast<double>(step) / kUnitPitch);
  return p ? p->chunk : nullptr;
}

// Linear interpolation over 16-bit stereo frames: `rate` 2 plays twice as fast (half as long).
std::unique_ptr<MixerAudioBackend::Pitched> MixerAudioBackend::Resample(const Mix_Chunk& source, double rate) const {
  const size_t frames = source.alen / (sizeof(int16_t) * kDeviceChannels);
  // A pitch that rounds to 0 or below has no resampled form; ChunkFor then returns null and Start
  // gives no handle.
  if (frames == 0 || !(rate > 0)) return nullptr;
  std::vector<int16_t> in(frames * kDeviceChannels);
  std::memcpy(in.data(), source.abuf, in.size() * sizeof(int16_t));
  // Sized so that the last output frame stays within the input: 5 frames at rate 2 give floor(4 /
  // 2) + 1 = 3 frames, read at positions 0, 2 and 4.
  const size_t outFrames = static_cast<size_t>(std::floor(static_cast<double>(frames - 1) / rate)) + 1;
  auto p = std::make_unique<Pitched>();
  p->pcm.resize(outFrames * kDeviceChannels);
  for (size_t i = 0; i < outFrames; ++i) {
    const double x = static_cast<double>(i) * rate;
    const size_t i0 = std::min(static_cast<size_t>(x), frames - 1);
    // The last frame has no successor, so it is blended with itself.
    const size_t i1 = std::min(i0 + 1, frames - 1);
    const double f = x - static_cast<double>(i0);
    for (int c = 0; c < kDeviceChannels; ++c) {
      const double a = in[i0 * kDeviceChannels + c];
      const double b = in[i1 * kDeviceChannels + c];
      p->pcm[i * kDeviceChannels + c] = static_cast<int16_t>(std::lround(a + (b - a) * f));
    }
  }
  // The chunk points into pcm, so pcm must not be resized after this and must live as long as the
  // chunk. Keeping both in one heap-allocated Pitched ensures that.
  p->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p->pcm.data()),
                               static_cast<Uint32>(p->pcm.size() * sizeof(int16_t)));
  if (!p->chunk) return nullptr;
  return p;
}

int MixerAudioBackend::FreeChannel() {
  int ch = Mix_GroupAvailable(-1);
  if (ch >= 0) return ch;
  const int n = channelCount();
  if (n >= kMaxChannels) return -1;
  const int grown = std::min(n * 2, kMaxChannels);
  Mix_AllocateChannels(grown);
  // channelCount() is the size of serial_, so both tables must grow together with the mixer's
  // pool. New channels start with serial 0, meaning no sound.
  serial_.resize(static_cast<size_t>(grown), 0);
  paused_.resize(static_cast<size_t>(grown), 0);
  return Mix_GroupAvailable(-1);
}

uint32_t MixerAudioBackend::NextSerial() {
  const uint32_t serial = nextSerial_;
  // Wraps from UINT32_MAX to 1, because serial 0 marks a channel or stream without a sound.
  nextSerial_ = nextSerial_ == UINT32_MAX ? 1 : nextSerial_ + 1;
  return serial;
}

// A false result is not an error: Start then tries the same sound as a decoded chunk. The handle
// is written only on success.
bool MixerAudioBackend::Stream(const AudioStart& start, AudioHandle& handle) {
  if (start.clip.file().empty() || start.clip.lengthSeconds() < kStreamSeconds) return false;
  if (std::lround(start.pitch * kUnitPitch) != kUnitPitch) return false;  // the stream plays at its own rate
  // A tune that ran out keeps its serial until it is stopped or replaced, so the mixer is asked as
  // well. Paused music still counts as playing.
  if (musicSerial_ != 0 && Mix_PlayingMusic()) return false;  // another sound has it
  EndStream();
  music_ = Mix_LoadMUS(start.clip.file().c_str());
  if (!music_) return false;  // decoding it whole reports why
  Mix_VolumeMusic(MixerVolume(start.gain));
  if (Mix_PlayMusic(music_, start.loop ? -1 : 0) != 0) {
    EndStream();
    return false;
  }
  streamed_ = start.clip.file();
  musicSerial_ = NextSerial();
  musicPaused_ = false;
  // Needed for a tune started while everything is paused: it must be held at once.
  ApplyStream();
  handle = (static_cast<AudioHandle>(musicSerial_) << 16) | kStreamChannel;
  return true;
}

bool MixerAudioBackend::OwnsStream(AudioHandle h) const {
  return h != kNoAudioHandle && (h & 0xFFFF) == kStreamChannel && musicSerial_ != 0 &&
         static_cast<uint32_t>(h >> 16) == musicSerial_;
}

// Halts before freeing, then clears the serial so that handles to the old tune no longer pass
// OwnsStream. It also works with no music loaded, as in the first call from Stream.
void MixerAudioBackend::EndStream() {
  if (music_) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
  }
  music_ = nullptr;
  streamed_.clear();
  musicSerial_ = 0;
  musicPaused_ = false;
}

void MixerAudioBackend::ApplyStream() {
  if (musicPaused_ || allPaused_) Mix_PauseMusic();
  else Mix_ResumeMusic();
}

AudioHandle MixerAudioBackend::Start(const AudioStart& start) {
  if (AudioHandle streamed = kNoAudioHandle; Stream(start, streamed)) return streamed;
  Mix_Chunk* chunk = ChunkFor(start.clip, start.pitch);
  if (!chunk) return kNoAudioHandle;
  const int ch = FreeChannel();
  if (ch < 0 || ch >= channelCount()) return kNoAudioHandle;  // every channel is busy: this sound is dropped
  Mix_Volume(ch, MixerVolume(start.gain));
  if (Mix_PlayChannel(ch, chunk, start.loop ? -1 : 0) < 0) return kNoAudioHandle;
  const uint32_t serial = NextSerial();
  serial_[static_cast<size_t>(ch)] = serial;
  // Clears a pause flag left by the channel's previous sound, which would otherwise hold this one
  // at the next Apply.
  paused_[static_cast<size_t>(ch)] = 0;
  if (allPaused_) Mix_Pause(ch);
  // Serial 5 on channel 3 gives 5 × 65536 + 3 = 327683; Owned splits it again with the same shift
  // and mask.
  return (static_cast<AudioHandle>(serial) << 16) | static_cast<AudioHandle>(ch);
}

// A sound that ran out still owns its channel until another starts there or Stop is called. Stream
// handles fail the range check, as 0xFFFF lies beyond the table.
int MixerAudioBackend::Owned(AudioHandle h) const {
  const auto ch = static_cast<size_t>(h & 0xFFFF);
  const auto serial = static_cast<uint32_t>(h >> 16);
  if (h == kNoAudioHandle || ch >= serial_.size() || serial_[ch] != serial) return -1;
  return static_cast<int>(ch);
}

void MixerAudioBackend::Stop(AudioHandle h) {
  if (OwnsStream(h)) return EndStream();
  const int ch = Owned(h);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  // With the serial cleared, the handle is stale and SetAllPaused passes over the channel.
  serial_[static_cast<size_t>(ch)] = 0;
  paused_[static_cast<size_t>(ch)] = 0;
}

void MixerAudioBackend::SetGain(AudioHandle h, float gain) {
  if (OwnsStream(h)) {
    Mix_VolumeMusic(MixerVolume(gain));
    return;
  }
  const int ch = Owned(h);
  if (ch >= 0) Mix_Volume(ch, MixerVolume(gain));
}

void MixerAudioBackend::SetPaused(AudioHandle h, bool paused) {
  if (OwnsStream(h)) {
    musicPaused_ = paused;
    ApplyStream();
    return;
  }
  const int ch = Owned(h);
  if (ch < 0) return;
  paused_[static_cast<size_t>(ch)] = paused ? 1 : 0;
  Apply(ch);
}

void MixerAudioBackend::SetAllPaused(bool paused) {
  // The flags of single sounds are left as they are, so one paused by its source stays paused when
  // the global pause ends.
  allPaused_ = paused;
  for (int ch = 0; ch < channelCount(); ++ch)
    if (serial_[static_cast<size_t>(ch)] != 0) Apply(ch);
  if (musicSerial_ != 0) ApplyStream();
}

void MixerAudioBackend::Apply(int ch) {
  if (paused_[static_cast<size_t>(ch)] || allPaused_) Mix_Pause(ch);
  else Mix_Resume(ch);
}

}  // namespace nr
