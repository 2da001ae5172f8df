#pragma once
// A runtime with audio installed over a temporary content folder, helpers that write sound files
// into it (well-formed or damaged), and a backend that records what it is told.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioInstall.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/store/PrefStore.h"

namespace nr::test {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
inline void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

struct WavFormat {
  uint32_t rate = 22050;
  uint16_t channels = 1;
  uint16_t bits = 16;
  uint16_t tag = 1;            // 1 PCM, 3 float, 0xFFFE extensible (sub-format PCM)
  uint32_t frames = 11025;     // 0.5 s at 22050
  bool junkChunkFirst = false; // an odd-sized chunk (padded) before "fmt "
};

// A WAV file of silence in the given format.
inline Bytes MakeWav(const WavFormat& s) {
  const uint16_t block = static_cast<uint16_t>(s.channels * s.bits / 8);
  Bytes fmt;
  Put16(fmt, s.tag);
  Put16(fmt, s.channels);
  Put32(fmt, s.rate);
  Put32(fmt, s.rate * block);
  Put16(fmt, block);
  Put16(fmt, s.bits);
  if (s.tag == 0xFFFE) {
    Put16(fmt, 22);
    Put16(fmt, s.bits);
    Put32(fmt, 0);
    Put16(fmt, 1);  // the sub-format GUID starts with the PCM tag
    fmt.insert(fmt.end(), 14, 0);
  }
  Bytes body;
  PutTag(body, "WAVE");
  if (s.junkChunkFirst) {
    PutTag(body, "LIST");
    Put32(body, 3);
    body.insert(body.end(), {'a', 'b', 'c', 0});  // 3 bytes and a pad byte
  }
  PutTag(body, "fmt ");
  Put32(body, static_cast<uint32_t>(fmt.size()));
  body.insert(body.end(), fmt.begin(), fmt.end());
  PutTag(body, "data");
  Put32(body, s.frames * block);
  body.insert(body.end(), static_cast<size_t>(s.frames) * block, 0);
  Bytes out;
  PutTag(out, "RIFF");
  Put32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// One Ogg page holding one packet of `body` (< 255 bytes).
inline Bytes OggPage(uint32_t serial, uint32_t sequence, int64_t granule, const Bytes& body, uint8_t flags = 0) {
  Bytes p;
  PutTag(p, "OggS");
  p.push_back(0);
  p.push_back(flags);
  Put32(p, static_cast<uint32_t>(static_cast<uint64_t>(granule)));
  Put32(p, static_cast<uint32_t>(static_cast<uint64_t>(granule) >> 32));
  Put32(p, serial);
  Put32(p, sequence);
  Put32(p, 0);  // the checksum is not checked
  p.push_back(1);
  p.push_back(static_cast<uint8_t>(body.size()));
  p.insert(p.end(), body.begin(), body.end());
  return p;
}

// The pages of an Ogg Vorbis stream that matter for its length (the audio itself is not real).
inline Bytes MakeOgg(uint32_t rate, uint8_t channels, int64_t lastGranule) {
  Bytes id = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  Put32(id, 0);
  id.push_back(channels);
  Put32(id, rate);
  Put32(id, 0);
  Put32(id, 0);
  Put32(id, 0);
  id.push_back(0xB8);
  id.push_back(1);
  Bytes out = OggPage(7, 0, 0, id, 2);
  Bytes other = OggPage(7, 1, -1, Bytes(40, 0x55));
  out.insert(out.end(), other.begin(), other.end());
  Bytes last = OggPage(7, 2, lastGranule, Bytes(30, 0x33), 4);
  out.insert(out.end(), last.begin(), last.end());
  return out;
}

// What a backend was told, in order.
struct BackendCall {
  std::string op;  // start, stop, gain, pause, resume, pauseAll, resumeAll
  AudioHandle handle = kNoAudioHandle;
  std::string clip;
  float gain = 0;
  float pitch = 0;
  bool loop = false;
  bool resumed = false;
};

class RecordingBackend : public AudioBackend {
 public:
  explicit RecordingBackend(std::vector<BackendCall>& calls) : calls_(calls) {}
  AudioHandle Start(const AudioStart& s) override {
    calls_.push_back({"start", ++next_, s.clip.name, s.gain, s.pitch, s.loop, s.resumed});
    return next_;
  }
  void Stop(AudioHandle h) override { Add("stop", h); }
  void SetGain(AudioHandle h, float g) override { Add("gain", h).gain = g; }
  void SetPaused(AudioHandle h, bool p) override { Add(p ? "pause" : "resume", h); }
  void SetAllPaused(bool p) override { Add(p ? "pauseAll" : "resumeAll", kNoAudioHandle); }
  bool isDevice() const override { return true; }

 private:
  BackendCall& Add(const char* op, AudioHandle h) {
    BackendCall c;
    c.op = op;
    c.handle = h;
    calls_.push_back(c);
    return calls_.back();
  }
  std::vector<BackendCall>& calls_;
  AudioHandle next_ = 100;
};

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : rt(prefs, 1) {
    rt.SetQuietLog(true);
    std::filesystem::create_directories(dir / "sounds");
    audio = &InstallAudio(rt, AudioSettings{dir.string(), false});
    scene = &rt.CreateEmptyScene();
  }
  ~AudioTest() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  std::filesystem::path Write(const std::string& relative, const Bytes& bytes) {
    std::filesystem::path file = dir / "sounds" / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return file;
  }

  // A clip of `seconds` added to the cache under `name`.
  AudioClip* Clip(const std::string& name, double seconds) {
    return static_cast<AudioClip*>(rt.resources().Add(typeid(AudioClip), AudioClip::WithLength(name, seconds)));
  }

  // An awake source on a new object (under `parent` when given) that does not play on its own.
  AudioSource* Source(const std::string& name, AudioClip* c = nullptr, GameObject* parent = nullptr) {
    GameObject* go = scene->CreateObject(name, parent ? &parent->transform() : nullptr);
    auto* s = go->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = c;
    return s;
  }

  size_t Sounds() { return rt.events().Count("sound"); }
  const nlohmann::json& LastEvent() { return rt.events().events().back(); }

  std::vector<BackendCall>& RecordCalls() {
    audio->UseBackend(std::make_unique<RecordingBackend>(calls));
    return calls;
  }

  static std::filesystem::path UniqueDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    return std::filesystem::temp_directory_path() / ("nr_audio_" + std::to_string(::getpid()) + "_" + name);
  }

  std::filesystem::path dir = UniqueDir();
  std::vector<BackendCall> calls;  // before the runtime: its sources still talk to the backend as it closes
  PrefStore prefs;
  Runtime rt;
  Audio* audio = nullptr;
  Scene* scene = nullptr;
};

}  // namespace nr::test
