// Pausing, the in-level settings and the ways out of a level.
#include <algorithm>

#include "FlowFixture.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace nr::test {

namespace {
// Drives the level's hub through its buttons, the Escape key and direct calls, then checks what a
// player would notice: the time scale, which panel is up, how many interstitials were requested
// and what was stored. Pausing sets the time scale to 0, and resuming or leaving for a scene that
// exists sets it back to 1. Leaving shows the loading panel at once, but the scene changes on a
// following frame, so tests check the panel first and then run frames. Start must have run before
// the hub is used.
constexpr const char* kPause = "Canvas/PauseCanvas";
constexpr const char* kSettings = "Canvas/SettingCanvas";
constexpr const char* kLoading = "Canvas/LoadingPanel";
}  // namespace

class PauseFlowTest : public FlowFixture {
 protected:
  // Starts with the default preferences. MusicLabelTest derives from FlowFixture directly because
  // it has to set the language before its start.
  void SetUp() override { Start(); }
  // Reads the volume in effect from the audio service, so tests can tell it apart from the stored
  // "AudioValue".
  float Volume() { return rt().GetService<Audio>()->masterVolume(); }
  Slider* VolumeSlider() { return Get<Slider>("Canvas/SettingCanvas/Box/AudioSlider"); }
};

TEST_F(PauseFlowTest, ThePauseButtonStopsTimeAndDelayedCallsUntilResume) {
  hub->Finish(0);  // the finish board is due 4 s from now
  Get<Button>("Canvas/HUD/PauseButton")->Click();
  EXPECT_EQ(Ads("interstitial"), 1u);
  EXPECT_FLOAT_EQ(rt().time().timeScale, 0.0f);
  EXPECT_TRUE(Shown(kPause));
  EXPECT_FALSE(Shown("Canvas/PlayButton"));
  // Longer than the 4 s delay, so the board would be up by now if the delayed call ignored the
  // time scale.
  Seconds(6);
  EXPECT_FALSE(Shown("Canvas/FinishCavas"));

  Get<Button>("Canvas/PauseCanvas/Box/Resume")->Click();
  EXPECT_FLOAT_EQ(rt().time().timeScale, 1.0f);
  EXPECT_FALSE(Shown(kPause));
  EXPECT_TRUE(Shown("Canvas/PlayButton"));
  // No game time passed before or during the pause, so the full 4 s are still to run after the
  // resume.
  Seconds(4.1);
  EXPECT_TRUE(Shown("Canvas/FinishCavas"));
}

TEST_F(PauseFlowTest, EscapeWhilePausedPausesAgainAndTheSettingsGiveWay) {
  Tap("Escape");
  EXPECT_EQ(Ads("interstitial"), 1u);
  ASSERT_TRUE(Shown(kPause));
  Get<Button>("Canvas/PauseCanvas/Box/Settings")->Click();
  // Opening the settings requests an interstitial of its own, and so does the second Escape: 1, 2,
  // then 3.
  EXPECT_EQ(Ads("interstitial"), 2u);
  EXPECT_TRUE(Shown(kSettings));
  EXPECT_FALSE(Shown(kPause));
  Frames(1);
  // Escape from the settings leads back to the pause panel and does not resume, so the time scale
  // stays 0.
  Tap("Escape");
  EXPECT_EQ(Ads("interstitial"), 3u);
  EXPECT_TRUE(Shown(kPause));
  EXPECT_FALSE(Shown(kSettings));
  EXPECT_FLOAT_EQ(rt().time().timeScale, 0.0f);
}

TEST_F(PauseFlowTest, TurningTheMusicOffMakesNoClickAndOnDoes) {
  AudioSource* music = Get<AudioSource>("MainEventLog/ThemeMusic");
  ASSERT_TRUE(hub->musicOn);
  const size_t clicks = Sounds("Click");
  Button* toggle = Get<Button>("Canvas/SettingCanvas/Box/MusicButton");
  hub->Setting();
  // Setting makes a click itself. Counting again here keeps that click out of the checks on the
  // toggle.
  const size_t afterSetting = Sounds("Click");
  ASSERT_EQ(afterSetting, clicks + 1);

  toggle->Click();
  EXPECT_FALSE(hub->musicOn);
  EXPECT_EQ(Sounds("Click"), afterSetting);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(TextAt("Canvas/SettingCanvas/Box/MusicButton/Label"), "Off");
  EXPECT_EQ(prefs().GetInt("MusicOn"), 0);

  toggle->Click();
  EXPECT_TRUE(hub->musicOn);
  EXPECT_EQ(Sounds("Click"), afterSetting + 1);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(TextAt("Canvas/SettingCanvas/Box/MusicButton/Label"), "On");
  EXPECT_EQ(prefs().GetInt("MusicOn"), 1);
}

TEST_F(PauseFlowTest, TheVolumeIsKeptOnlyByResume) {
  hub->Pause();
  hub->Setting();
  VolumeSlider()->SetValue(0.3f);
  // The slider acts on the sound at once, while the stored value stays at 1.0 until the Ok button
  // resumes the game.
  EXPECT_FLOAT_EQ(Volume(), 0.3f);
  EXPECT_FLOAT_EQ(prefs().GetFloat("AudioValue"), 1.0f);
  Get<Button>("Canvas/SettingCanvas/Box/Ok")->Click();
  EXPECT_FLOAT_EQ(prefs().GetFloat("AudioValue"), 0.3f);
  EXPECT_FLOAT_EQ(rt().time().timeScale, 1.0f);
  EXPECT_FALSE(Shown(kSettings));
}

TEST_F(PauseFlowTest, AVolumeChangedAndLeftByRestartIsNotStored) {
  hub->Pause();
  hub->Setting();
  VolumeSlider()->SetValue(0.4f);
  EXPECT_FLOAT_EQ(Volume(), 0.4f);
  // Leaves without passing through resume, so 0.4 is never written and the reloaded level goes
  // back to 1.0.
  hub->Restart();
  Frames(2);
  EXPECT_FLOAT_EQ(prefs().GetFloat("AudioValue"), 1.0f);
  // The restarted level starts at the stored volume.
  EXPECT_FLOAT_EQ(Volume(), 1.0f);
}

TEST_F(PauseFlowTest, RestartReloadsTheLevelByItsIndexWithTimeRunning) {
  hub->Pause();
  hub->RestartNoAd2();
  // One request comes from Pause and the second from RestartNoAd2.
  EXPECT_EQ(Ads("interstitial"), 2u);
  EXPECT_FLOAT_EQ(rt().time().timeScale, 1.0f);
  EXPECT_TRUE(Shown(kLoading));
  Frames(1);
  const auto& events = rt().events().events();
  // Searches from the end, because the first load of the level is among the events too. The index
  // shows how the scene was asked for, which its name alone would not.
  auto last = std::find_if(events.rbegin(), events.rend(), [](const auto& e) { return e["kind"] == "scene"; });
  ASSERT_NE(last, events.rend());
  EXPECT_EQ((*last)["index"], 1);
  EXPECT_EQ(scene().name(), "Truc1");
  EXPECT_FALSE(Shown(kPause));
}

TEST_F(PauseFlowTest, EveryWayHomeLoadsTheMainMenuWithTimeRunningAndNoAdvertisement) {
  for (const char* way : {"BackToMain", "BackToMainNoAds", "BackToMainNoAds2"}) {
    // The previous round ended in the menu, so each way out needs a freshly loaded level and its
    // own hub pointer.
    LoadScene("Truc1");
    Frames(2);
    MainEventsLog* level = Get<MainEventsLog>("MainEventLog");
    ASSERT_NE(level, nullptr);
    level->Pause();
    // Counted after Pause, which makes a request of its own; the way home must add none to it.
    const size_t ads = Ads("interstitial");
    level->gameObject().SendMessage(way);
    EXPECT_EQ(Ads("interstitial"), ads) << way << ": no advertisement on the way back";
    EXPECT_FLOAT_EQ(rt().time().timeScale, 1.0f) << way;
    EXPECT_TRUE(Shown(kLoading)) << way;
    Frames(1);
    EXPECT_EQ(scene().name(), "Select") << way;
  }
}

TEST_F(PauseFlowTest, AWayOutToAMissingSceneIsALoggedErrorAndTheLevelStaysPaused) {
  hub->nextLevel = "Truc99";
  hub->Pause();
  hub->NextLevel();
  Frames(3);
  // Exactly one error over three frames: the failed load is reported once and not tried again each
  // frame.
  EXPECT_EQ(Errors("\"Truc99\""), 1u);
  EXPECT_EQ(scene().name(), "Truc1");
  EXPECT_FLOAT_EQ(rt().time().timeScale, 0.0f) << "the level does not run on behind its pause panel";
  EXPECT_TRUE(Shown(kPause));
  EXPECT_FALSE(Shown(kLoading));
}

TEST_F(PauseFlowTest, NextLevelAsksForAnAdvertisementAndLoadsTheNamedScene) {
  hub->nextLevel = "Test1";
  // Opens the board directly, which spares the test the finish and its 4 s delay.
  Find("Canvas/FinishCavas")->SetActive(true);
  Get<Button>("Canvas/FinishCavas/Box/NextLevel")->Click();
  EXPECT_EQ(Ads("interstitial"), 1u);
  EXPECT_TRUE(Shown(kLoading));
  Frames(1);
  EXPECT_EQ(scene().name(), "Test1");
}

// The parameters are the stored language number, the label for off and the label for on.
class MusicLabelTest : public FlowFixture,
                       public ::testing::WithParamInterface<std::tuple<int, const char*, const char*>> {};

TEST_P(MusicLabelTest, TheSwitchReadsInTheLanguage) {
  const auto [lang, off, on] = GetParam();
  Start([&](PrefStore& p) { p.SetInt("Language", lang); });
  // Music starts switched on, so the first call gives the off label and the second the on label.
  hub->MusicOnOff();
  EXPECT_EQ(TextAt("Canvas/SettingCanvas/Box/MusicButton/Label"), off);
  hub->MusicOnOff();
  EXPECT_EQ(TextAt("Canvas/SettingCanvas/Box/MusicButton/Label"), on);
}

INSTANTIATE_TEST_SUITE_P(Languages, MusicLabelTest,
                         ::testing::Values(std::tuple<int, const char*, const char*>{0, "Off", "On"},
                                           std::tuple<int, const char*, const char*>{1, "Выкл", "Вкл"},
                                           std::tuple<int, const char*, const char*>{2, "Aus", "An"}));

}  // namespace nr::test
