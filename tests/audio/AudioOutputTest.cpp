// What reaches the output: loudness (volume × one-shot scale × master, mute), pause, moving sounds
// to a new backend, the sound device with its silent fall-back, and the reflected state.
#include <cmath>
#include <cstdlib>
#include <limits>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "AudioTestKit.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/core/ContentError.h"
#include "platform/core/SceneJson.h"
#include "platform/core/TypeRegistry.h"

namespace nr::test {
namespace {

using AudioOutputTest = AudioTest;

std::vector<BackendCall> Only(const std::vector<BackendCall>& calls, const std::string& op) {
  std::vector<BackendCall> out;
  for (const BackendCall& c : calls)
    if (c.op == op) out.push_back(c);
  return out;
}

TEST_F(AudioOutputTest, MasterVolumeIsClampedToZeroToOne) {
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-1, 0}, {1.5f, 1}, {0, 0}, {1, 1},
                                           {std::numeric_limits<float>::quiet_NaN(), 0},
                                           {std::numeric_limits<float>::infinity(), 1}};
  for (auto [given, kept] : cases) {
    audio->SetMasterVolume(given);
    EXPECT_EQ(audio->masterVolume(), kept) << given;
  }
}

TEST_F(AudioOutputTest, GainIsVolumeTimesScaleTimesMaster) {
  RecordCalls();
  audio->SetMasterVolume(0.5f);
  AudioSource* s = Source("Hero", Clip("music", 10));
  s->volume = 0.8f;
  s->pitch = 1.5f;
  s->loop = true;
  s->Play();
  s->PlayOneShot(Clip("hit", 10), 0.5f);
  auto starts = Only(calls, "start");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_FLOAT_EQ(starts[0].gain, 0.4f);
  EXPECT_FLOAT_EQ(starts[0].pitch, 1.5f);
  EXPECT_TRUE(starts[0].loop);
  EXPECT_FALSE(starts[0].resumed);
  EXPECT_FLOAT_EQ(starts[1].gain, 0.2f);
  EXPECT_FALSE(starts[1].loop);  // one-shots never loop

  calls.clear();
  audio->SetMasterVolume(1);
  rt.RunFor(1.0 / 60);
  auto gains = Only(calls, "gain");
  ASSERT_EQ(gains.size(), 2u);  // a change reaches every sound under way, once
  EXPECT_FLOAT_EQ(gains[0].gain, 0.8f);
  EXPECT_FLOAT_EQ(gains[1].gain, 0.4f);

  calls.clear();
  s->mute = true;
  s->volume = 7;  // out of range: taken as 1
  rt.RunFor(1.0 / 60);
  gains = Only(calls, "gain");
  ASSERT_EQ(gains.size(), 2u);
  EXPECT_EQ(gains[0].gain, 0);
  EXPECT_TRUE(s->isPlaying());  // muted, still playing
  s->mute = false;
  rt.RunFor(1.0 / 60);
  EXPECT_FLOAT_EQ(Only(calls, "gain").back().gain, 0.5f);
}

TEST_F(AudioOutputTest, PausesReachTheBackend) {
  RecordCalls();
  AudioSource* s = Source("Hero", Clip("music", 10));
  s->Play();
  s->Pause();
  s->Pause();  // already paused: nothing more
  s->PlayOneShot(Clip("hit", 1));  // starts paused on a paused source
  s->UnPause();
  audio->SetPaused(true);
  audio->SetPaused(true);
  audio->SetPaused(false);
  std::vector<std::string> ops;
  for (const BackendCall& c : calls) ops.push_back(c.op);
  EXPECT_EQ(ops, (std::vector<std::string>{"start", "pause", "start", "pause", "resume", "resume", "pauseAll",
                                           "resumeAll"}));
}

TEST_F(AudioOutputTest, LoopingClipEndsWhenLoopIsSwitchedOff) {
  AudioSource* s = Source("Hero", Clip("slide", 0.3));
  s->loop = true;
  s->Play();
  rt.RunFor(1.0);
  EXPECT_TRUE(s->isPlaying());
  s->loop = false;  // the current cycle plays out
  rt.RunFor(0.32);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioOutputTest, SoundsUnderWayMoveToANewBackend) {
  AudioSource* music = Source("Music", Clip("music", 10));
  music->loop = true;
  music->Play();
  AudioSource* done = Source("Done", Clip("blip", 0.05));
  done->Play();
  rt.RunFor(0.5);
  RecordCalls();
  EXPECT_TRUE(calls.empty());
  rt.RunFor(1.0 / 60);
  auto starts = Only(calls, "start");
  ASSERT_EQ(starts.size(), 1u);  // only what still plays
  EXPECT_EQ(starts[0].clip, "music");
  EXPECT_TRUE(starts[0].resumed);
  EXPECT_TRUE(starts[0].loop);
  EXPECT_EQ(Sounds(), 2u);
  music->Stop();
  EXPECT_EQ(calls.back().op, "stop");
  EXPECT_EQ(calls.back().handle, starts[0].handle);
}

TEST_F(AudioOutputTest, StateIsReflectedButNotReadFromContent) {
  AudioSource* s = Source("Hero", Clip("hero/jump", 0.5));
  const TypeInfo& t = AudioSource::StaticType();
  s->Play();
  rt.RunFor(0.1);
  EXPECT_EQ(t.FindField("isPlaying")->write(*s), true);
  EXPECT_NEAR(t.FindField("time")->write(*s).get<double>(), 0.1, 0.02);
  EXPECT_EQ(t.FindField("clip")->write(*s), "hero/jump");
  for (const char* f : {"volume", "pitch", "loop", "playOnAwake", "mute"}) EXPECT_NE(t.FindField(f), nullptr) << f;

  GameObject* copy = scene->Instantiate(s->gameObject());
  auto* c = copy->GetComponent<AudioSource>();
  EXPECT_FALSE(c->isPlaying());  // copies start stopped (and play on enable only with playOnAwake)
  EXPECT_EQ(c->clip, s->clip);
}

TEST_F(AudioOutputTest, SourcesLoadFromSceneFiles) {
  Write("music/menu_theme.wav", MakeWav({22050, 1, 16, 1, 22050 * 4, false}));
  TypeRegistry types;
  RegisterAudioTypes(types);
  SceneJsonLoader loader(*scene, types, rt.resources());
  scene->BeginBatch();
  loader.LoadDocument(Json::parse(R"({"objects": [{"name": "Music", "components": [
      {"type": "AudioSource", "fields": {"clip": "music/menu_theme", "loop": true, "volume": 0.6}}]}]})"),
                      "menu.json");
  scene->EndBatch();
  ASSERT_EQ(Sounds(), 1u);
  EXPECT_EQ(LastEvent()["clip"], "music/menu_theme");
  auto* s = scene->FindAny("Music")->GetComponent<AudioSource>();
  EXPECT_TRUE(s->loop);
  EXPECT_FLOAT_EQ(s->volume, 0.6f);
  rt.RunFor(5);
  EXPECT_TRUE(s->isPlaying());

  const char* bad[] = {
      R"({"objects": [{"name": "A", "components": [{"type": "AudioSource", "fields": {"isPlaying": true}}]}]})",
      R"({"objects": [{"name": "B", "components": [{"type": "AudioSource", "fields": {"clip": "nope"}}]}]})",
  };
  for (const char* doc : bad) {
    SCOPED_TRACE(doc);
    EXPECT_THROW(loader.LoadDocument(Json::parse(doc), "bad.json"), ContentError);
  }
}

// The device backend is SDL_mixer; the SDL driver is chosen through SDL_AUDIODRIVER, so these run on
// machines without sound hardware ("dummy" mixes into nothing).
class AudioDeviceTest : public AudioTest {
 protected:
  ~AudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(AudioDeviceTest, AFailedDeviceWarnsOnceAndStaysSilent) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  EXPECT_FALSE(audio->OpenDevice());
  EXPECT_FALSE(InstallAudio(rt, AudioSettings{dir.string(), true}).deviceOpen());
  ASSERT_EQ(rt.events().Count("log"), 1u);
  EXPECT_EQ(LastEvent()["message"].get<std::string>().rfind("warning: cannot open the audio device", 0), 0u);
  Source("Hero", Clip("jump", 0.2))->Play();
  EXPECT_EQ(Sounds(), 1u);  // the silent backend records as in a headless run
}

TEST_F(AudioDeviceTest, TheDeviceBackendPlaysDecodedClipsWithoutRecording) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Write("hero/jump.wav", MakeWav({22050, 1, 16, 1, 2205, false}));
  AudioSource* s = Source("Hero", rt.resources().Get<AudioClip>("hero/jump"));
  s->loop = true;
  s->Play();  // silent until the device opens: recorded
  ASSERT_TRUE(audio->OpenDevice());
  EXPECT_TRUE(audio->deviceOpen());
  rt.RunFor(0.2);  // the looping clip moves to the device
  s->pitch = 1.3f;
  for (int i = 0; i < 40; ++i) s->PlayOneShot(s->clip);  // more one-shots than slots, resampled
  s->PlayOneShot(Clip("codeOnly", 0.1));  // no samples: plays nothing on a device
  for (int i = 0; i < 20; ++i) Source("Crowd" + std::to_string(i), s->clip)->Play();
  EXPECT_GE(static_cast<MixerAudioBackend&>(audio->backend()).channelCount(), 2 * MixerAudioBackend::kFirstChannels);
  EXPECT_EQ(Sounds(), 1u);
  EXPECT_TRUE(s->isPlaying());
  rt.RunFor(0.3);
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  audio->CloseDevice();
  EXPECT_FALSE(audio->deviceOpen());
  s->Play();
  EXPECT_EQ(Sounds(), 2u);
  EXPECT_EQ(rt.events().Count("error"), 0u);
}

// Tunes stream from their files through the mixer's music stream rather than being decoded: a new
// tune takes the stream over, a second tune at once (or one at another pitch) is decoded, and a
// looping tune goes on past its end while a plain one ends there.
TEST_F(AudioDeviceTest, LongClipsStreamAndLoopThroughTheMusicStream) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const uint32_t frames = static_cast<uint32_t>(MixerAudioBackend::kStreamSeconds * 22050) + 2205;
  for (const char* tune : {"music/a.wav", "music/b.wav"}) Write(tune, MakeWav({22050, 1, 16, 1, frames, false}));
  ASSERT_TRUE(audio->OpenDevice());
  auto& mixer = static_cast<MixerAudioBackend&>(audio->backend());
  AudioClip* a = rt.resources().Get<AudioClip>("music/a");
  AudioClip* b = rt.resources().Get<AudioClip>("music/b");
  ASSERT_TRUE(a && b);
  AudioSource* theme = Source("Theme", a);
  theme->loop = true;
  theme->Play();
  EXPECT_EQ(mixer.streamedFile(), a->file());
  EXPECT_EQ(mixer.decodedCount(), 0u);
  theme->Pause();
  EXPECT_EQ(Mix_PausedMusic(), 1);
  audio->SetPaused(true);
  theme->UnPause();
  EXPECT_EQ(Mix_PausedMusic(), 1) << "the listener's pause holds it";
  audio->SetPaused(false);
  EXPECT_EQ(Mix_PausedMusic(), 0);

  // Near its end the looping tune wraps around instead of stopping.
  ASSERT_EQ(Mix_SetMusicPosition(MixerAudioBackend::kStreamSeconds), 0);
  const auto waitedFor = [](auto done) {
    for (int i = 0; i < 300 && !done(); ++i) SDL_Delay(10);
    return done();
  };
  EXPECT_TRUE(waitedFor([] { return Mix_GetMusicPosition(nullptr) < 1.0; }));
  EXPECT_EQ(Mix_PlayingMusic(), 1);

  theme->clip = b;  // switching tunes
  theme->loop = false;
  theme->Play();
  EXPECT_EQ(mixer.streamedFile(), b->file());
  AudioSource* second = Source("Second", a);
  second->Play();  // the stream is taken: decoded
  EXPECT_EQ(mixer.decodedCount(), 1u);
  EXPECT_EQ(mixer.streamedFile(), b->file());
  second->Stop();
  ASSERT_EQ(Mix_SetMusicPosition(MixerAudioBackend::kStreamSeconds), 0);
  EXPECT_TRUE(waitedFor([] { return Mix_PlayingMusic() == 0; })) << "a tune without loop ends";
  theme->Stop();
  EXPECT_EQ(mixer.streamedFile(), "");
  theme->pitch = 1.5f;
  theme->Play();  // the stream plays at its own rate only
  EXPECT_EQ(mixer.streamedFile(), "");
  EXPECT_EQ(mixer.decodedCount(), 2u);
  EXPECT_EQ(rt.events().Count("error"), 0u);
}

}  // namespace
}  // namespace nr::test
