// Audio sources in the silent backend: one "sound" event per play, one clip at a time, one-shots
// layered on top, playback on unscaled time, pause, stop, playOnAwake, enabling and disabling.
#include <cmath>

#include "AudioTestKit.h"

namespace nr::test {
namespace {

using AudioSourceTest = AudioTest;

// The tests drive an AudioSource through simulated time with rt.RunFor and judge it from two
// sides: its own isPlaying() and time(), and the runtime's event log, where Sounds() counts
// "sound" events. LastEvent() returns the newest event of whatever kind, so it is read straight
// after the call it checks. Where the backend's handles matter, RecordCalls() first swaps in a
// backend that logs what it is told. Clips come from Clip(), which gives them a length without a
// file; the by-name test at the end writes a real one.
TEST_F(AudioSourceTest, PlayRecordsOneSoundEventWithPathAndClip) {
  GameObject* hero = scene->CreateObject("Hero");
  AudioSource* s = Source("Voice", Clip("hero/jump", 0.5), hero);
  s->Play();
  ASSERT_EQ(Sounds(), 1u);
  EXPECT_EQ(LastEvent()["source"], "Hero/Voice");
  EXPECT_EQ(LastEvent()["clip"], "hero/jump");
  EXPECT_TRUE(s->isPlaying());
  rt.RunFor(0.2);
  EXPECT_EQ(Sounds(), 1u);  // playing on records nothing more
}

TEST_F(AudioSourceTest, NewPlayReplacesTheCurrentClip) {
  AudioSource* s = Source("Hero", Clip("long", 1.0));
  s->Play();
  rt.RunFor(0.3);
  s->clip = Clip("short", 0.2);
  s->Play();
  EXPECT_EQ(Sounds(), 2u);
  EXPECT_EQ(LastEvent()["clip"], "short");
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0);
  // After 0.15 s the 0.2 s clip is still running, and 0.1 s later it is over. The long clip would
  // have reached only 0.55 s of its 1.0 s by then, so it would still show as playing had it
  // survived.
  rt.RunFor(0.15);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.15, 0.02);
  rt.RunFor(0.1);  // the short clip is over; the long one was replaced, not kept underneath
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheSameClip) {
  AudioSource* s = Source("Hero", Clip("step", 0.3));
  s->Play();
  rt.RunFor(0.2);
  s->Play();
  // By now 0.4 s have passed since the first Play, more than the clip's 0.3 s. It can still be
  // playing only because the second Play set the clock back to zero.
  rt.RunFor(0.2);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(Sounds(), 2u);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheCurrentClip) {
  AudioSource* s = Source("Hero", Clip("music", 1.0));
  s->Play();
  s->PlayOneShot(Clip("hit", 0.2));
  EXPECT_EQ(Sounds(), 2u);
  EXPECT_EQ(LastEvent()["clip"], "hit");
  rt.RunFor(0.5);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5, 0.02);  // the current clip ran on undisturbed
  // The one-shot's clip must not overwrite the clip field, because the next Play starts whatever
  // that field holds.
  EXPECT_EQ(s->clip->name, "music");
}

TEST_F(AudioSourceTest, AOneShotKeepsTheSourcePlayingPastTheClip) {
  AudioSource* s = Source("Hero", Clip("blip", 0.1));
  s->Play();
  s->PlayOneShot(Clip("roar", 0.6));
  // At 0.3 s the 0.1 s blip is over but the 0.6 s roar is not: isPlaying() counts one-shots, while
  // time() reports the current clip alone. At 0.7 s both have ended.
  rt.RunFor(0.3);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0);  // no current clip any more
  rt.RunFor(0.4);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsBeyondTheLimitReplaceTheOldest) {
  AudioSource* s = Source("Hero");
  RecordCalls();
  std::vector<AudioHandle> started;
  // No time runs between the shots and each lasts 1.0 s, so none ends by itself and a stop can
  // come only from the limit. Two shots too many must push out the first two, oldest first.
  for (int i = 0; i < AudioSource::kMaxOneShots + 2; ++i) s->PlayOneShot(Clip("shot" + std::to_string(i), 1.0));
  std::vector<AudioHandle> stopped;
  for (const BackendCall& c : calls) {
    if (c.op == "start") started.push_back(c.handle);
    if (c.op == "stop") stopped.push_back(c.handle);
  }
  // An assertion rather than an expectation, since the next line indexes into started.
  ASSERT_EQ(started.size(), static_cast<size_t>(AudioSource::kMaxOneShots + 2));
  EXPECT_EQ(stopped, (std::vector<AudioHandle>{started[0], started[1]}));
}

TEST_F(AudioSourceTest, OneShotWithoutAClipIsAnError) {
  AudioSource* s = Source("Hero");
  s->PlayOneShot(nullptr);
  EXPECT_EQ(Sounds(), 0u);
  ASSERT_EQ(rt.events().Count("error"), 1u);
  EXPECT_NE(LastEvent()["message"].get<std::string>().find("Hero"), std::string::npos);
}

struct ClockCase {
  const char* label;
  float timeScale;
  float pitch;
  bool loop;
  double length;
  double stillPlayingAt;
  double endedBy;  // < 0: never
};

// The clip's clock runs on unscaled time, at the pitch's rate, whatever the time scale.
TEST_F(AudioSourceTest, PlaybackEndsAfterTheClipLengthInUnscaledTime) {
  const ClockCase cases[] = {
      {"normal", 1, 1, false, 0.5, 0.45, 0.55},
      {"timeScale0", 0, 1, false, 0.5, 0.45, 0.55},
      {"timeScale3", 3, 1, false, 0.5, 0.45, 0.55},
      {"pitch2", 1, 2, false, 0.5, 0.2, 0.27},
      {"pitchHalf", 1, 0.5f, false, 0.5, 0.95, 1.05},
      {"negativePitchIsItsSize", 1, -2, false, 0.5, 0.2, 0.27},
      {"loop", 1, 1, true, 0.5, 2.0, -1},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.label);
    rt.SetTimeScale(c.timeScale);
    AudioSource* s = Source(c.label, Clip(c.label, c.length));
    s->pitch = c.pitch;
    s->loop = c.loop;
    // The rows share one runtime whose clock keeps running, so elapsed time is measured from each
    // row's own start.
    const double start = rt.time().unscaledTime;
    s->Play();
    rt.RunFor(c.stillPlayingAt);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GE(s->time(), 0);
    EXPECT_LE(s->time(), c.length);
    if (!c.loop) {
      // time() counts seconds of the clip, not of the clock: at pitch 2 it reads about 0.4 after
      // 0.2 s. The looping row is left out because its position wraps; after 2.0 s it has been
      // through its 0.5 s four times.
      EXPECT_NEAR(s->time(), (rt.time().unscaledTime - start) * std::fabs(c.pitch), 1e-3);
    }
    if (c.endedBy >= 0) {
      rt.RunFor(c.endedBy - c.stillPlayingAt);
      EXPECT_FALSE(s->isPlaying());
      EXPECT_FLOAT_EQ(s->time(), 0);
    }
    s->Stop();
  }
}

TEST_F(AudioSourceTest, StopEndsTheClipAndOneShots) {
  // Both clips last 5 s and the music loops, so within the 0.2 s this test runs nothing but Stop
  // can end them.
  AudioSource* s = Source("Hero", Clip("music", 5.0));
  s->loop = true;
  s->Play();
  s->PlayOneShot(Clip("hit", 5.0));
  rt.RunFor(0.1);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0);
  rt.RunFor(0.1);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheClockUntilUnPause) {
  AudioSource* s = Source("Hero", Clip("line", 0.5));
  s->Play();
  rt.RunFor(0.2);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // The wait is four times the clip's length, so a clock that ran on would have ended it. Held at
  // 0.2 s, it reaches 0.4 s after the first run below and passes 0.5 s in the second. Resuming is
  // not a new play, so the event count stays at one.
  rt.RunFor(2.0);
  EXPECT_NEAR(s->time(), 0.2, 0.02);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  rt.RunFor(0.2);
  EXPECT_TRUE(s->isPlaying());
  rt.RunFor(0.15);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Sounds(), 1u);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySource) {
  AudioSource* a = Source("A", Clip("a", 0.3));
  AudioSource* b = Source("B", Clip("b", 0.3));
  a->Play();
  b->Play();
  audio->SetPaused(true);
  rt.RunFor(1.0);
  EXPECT_TRUE(a->isPlaying());  // paused by the listener, not by the source
  EXPECT_NEAR(b->time(), 0, 1e-6);
  audio->SetPaused(false);
  rt.RunFor(0.35);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWheneverTheSourceIsEnabled) {
  AudioClip* music = Clip("music/menu_theme", 10);
  // Inside the batch nothing wakes yet, which leaves time to set clip and playOnAwake after
  // AddComponent and before the source decides whether to play.
  scene->BeginBatch();
  GameObject* on = scene->CreateObject("Music");
  auto* playing = on->AddComponent<AudioSource>();
  playing->clip = music;
  GameObject* off = scene->CreateObject("Quiet");
  auto* quiet = off->AddComponent<AudioSource>();
  quiet->clip = music;
  quiet->playOnAwake = false;
  GameObject* later = scene->CreateObject("Later");
  later->SetActive(false);
  auto* sleeping = later->AddComponent<AudioSource>();
  sleeping->clip = music;
  EXPECT_EQ(Sounds(), 0u);  // nothing before the batch wakes
  scene->EndBatch();

  ASSERT_EQ(Sounds(), 1u);
  EXPECT_EQ(LastEvent()["source"], "Music");
  EXPECT_TRUE(playing->isPlaying());
  EXPECT_FALSE(quiet->isPlaying());
  EXPECT_FALSE(sleeping->isPlaying());

  later->SetActive(true);
  EXPECT_EQ(Sounds(), 2u);
  EXPECT_TRUE(sleeping->isPlaying());
  later->SetActive(false);  // deactivating stops it
  EXPECT_FALSE(sleeping->isPlaying());
  later->SetActive(true);   // and enabling plays it again from the start
  EXPECT_EQ(Sounds(), 3u);
}

TEST_F(AudioSourceTest, DisabledSourcesAndMissingClipsPlayNothing) {
  AudioSource* s = Source("Hero", Clip("jump", 0.5));
  // Two separate reasons for silence are tried in turn, disabled with a clip and then enabled
  // without one; the count at the end covers both.
  s->SetEnabled(false);
  s->Play();
  s->PlayOneShot(s->clip);
  EXPECT_FALSE(s->isPlaying());
  s->SetEnabled(true);
  s->clip = nullptr;
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Sounds(), 0u);
}

TEST_F(AudioSourceTest, DestroyingASourceStopsIt) {
  AudioSource* s = Source("Hero", Clip("jump", 5));
  RecordCalls();
  s->Play();
  scene->Destroy(&s->gameObject());
  // The stop has to reach the backend during Destroy itself, so the log is checked before another
  // frame runs. Other calls may lie between the start and the stop, hence at least two.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls.back().op, "stop");
  EXPECT_EQ(calls.back().handle, calls[0].handle);
  rt.RunFor(0.1);
}

TEST_F(AudioSourceTest, PlayClipAtPointPlaysOnceThenRemovesItsObject) {
  AudioSource* s = AudioSource::PlayClipAtPoint(*scene, Clip("fx/explosion_0", 0.3), Vec3(2, 3, 0), 0.5f);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject().transform().position().x, 2);
  ASSERT_EQ(Sounds(), 1u);
  EXPECT_EQ(LastEvent()["source"], "One shot audio");
  // The 0.3 s clip is still playing at 0.2 s and over at 0.4 s, when its object must be gone; s
  // must not be used after that.
  rt.RunFor(0.2);
  EXPECT_NE(scene->FindAny("One shot audio"), nullptr);
  rt.RunFor(0.2);
  EXPECT_EQ(scene->FindAny("One shot audio"), nullptr);
  EXPECT_EQ(AudioSource::PlayClipAtPoint(*scene, nullptr, Vec3()), nullptr);
}

TEST_F(AudioSourceTest, PlayOneShotByNameLoadsTheClip) {
  Write("hero/footstep_0.wav", MakeWav({}));
  AudioSource* s = Source("Hero");
  // The message's string argument names a clip by its path under the sounds folder, without the
  // extension. A name that has no file, as below, yields an error event and no sound.
  EXPECT_TRUE(s->gameObject().SendMessage("PlayOneShot", std::string("hero/footstep_0")));
  ASSERT_EQ(Sounds(), 1u);
  EXPECT_EQ(LastEvent()["clip"], "hero/footstep_0");
  s->PlayOneShotByName("hero/none");
  EXPECT_EQ(Sounds(), 1u);
  EXPECT_EQ(rt.events().Count("error"), 1u);
}

}  // namespace
}  // namespace nr::test
