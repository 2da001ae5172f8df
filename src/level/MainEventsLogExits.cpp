// The hub's pause and settings panels and the ways out of a level: restart, back to the level
// selection, on to the next level, and the finish sequence that records the result and shows the
// finish board. Pausing stops game time (and with it delayed calls and routines); every way out
// sets it going again before the scene changes.
#include <string>

#include "level/HubWidgets.h"
#include "level/MainEventsLog.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/services/Advertising.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace nr {

using hub::SetText;
using hub::Show;

namespace {

void RequestInterstitial(Runtime& rt) {
  if (Advertising* ads = rt.GetService<Advertising>()) ads->RequestInterstitial();
}

}  // namespace

void MainEventsLog::Update() {
  if (const Input* input = runtime().GetService<Input>())
    if (input->GetKeyDown("Escape")) Pause();
}

void MainEventsLog::Click() {
  if (AudioSource* click = AudioSource_Click.get()) click->Play();
}

// ---- Pause and settings ----------------------------------------------------------------------

void MainEventsLog::Pause() {
  RequestInterstitial(runtime());
  Click();
  runtime().SetTimeScale(0);
  RemoveControl();
  Show(PauseCanvas, true);
  Show(SettingCanvas, false);
}

void MainEventsLog::Resume() {
  runtime().SetTimeScale(1);
  GetControl();
  Click();
  Show(PauseCanvas, false);
  Show(SettingCanvas, false);
  if (Slider* slider = AudioSlider.get()) {
    PrefStore& prefs = runtime().prefs();
    prefs.SetFloat("AudioValue", slider->value());
    prefs.Save();
  }
}

void MainEventsLog::Setting() {
  RequestInterstitial(runtime());
  Click();
  Show(SettingCanvas, true);
  Show(PauseCanvas, false);
}

void MainEventsLog::AudioChange() {
  if (Slider* slider = AudioSlider.get())
    if (Audio* audio = runtime().GetService<Audio>()) audio->SetMasterVolume(slider->value());
}

void MainEventsLog::MusicOnOff() {
  static constexpr const char* kOff[] = {"Off", "Выкл", "Aus"};
  static constexpr const char* kOn[] = {"On", "Вкл", "An"};
  const bool known = lang >= 0 && lang <= 2;
  AudioSource* music = AudioSource_themeMusic.get();
  PrefStore& prefs = runtime().prefs();
  if (!musicOn) {
    musicOn = true;
    if (known) SetText(MusicText, kOn[lang]);
    Click();
    if (music) music->Play();
    prefs.SetInt("MusicOn", 1);
  } else {
    musicOn = false;
    if (known) SetText(MusicText, kOff[lang]);
    if (music) music->Stop();
    prefs.SetInt("MusicOn", 0);
  }
  prefs.Save();
}

// ---- Ways out --------------------------------------------------------------------------------

void MainEventsLog::LeaveTo(const std::string& sceneName, int buildIndex) {
  Runtime& rt = runtime();
  Click();
  // A scene missing from the build is a logged error and the level stays as it is (paused behind
  // its panel when left from the pause panel); the loading panel then stays away.
  const bool exists = sceneName.empty() ? rt.buildList().ByIndex(buildIndex).has_value()
                                        : rt.buildList().ByName(sceneName).has_value();
  if (exists) {
    rt.SetTimeScale(1);
    Show(LoadingPanel, true);
  }
  if (sceneName.empty()) rt.LoadScene(buildIndex);
  else rt.LoadScene(sceneName);
}

void MainEventsLog::Restart() { LeaveTo({}, scene().buildIndex()); }

void MainEventsLog::RestartNoAd2() {
  RequestInterstitial(runtime());
  Restart();
}

void MainEventsLog::BackToMain() { LeaveTo(kLevelSelectScene, -1); }
void MainEventsLog::BackToMainNoAds() { BackToMain(); }
void MainEventsLog::BackToMainNoAds2() { BackToMain(); }

void MainEventsLog::NextLevel() {
  RequestInterstitial(runtime());
  LeaveTo(nextLevel, -1);
}

// ---- Finish ----------------------------------------------------------------------------------

void MainEventsLog::Finish(int i) {
  kieucong = i;
  SaveResuil();
  Invoke("FinishBusiness", i == kPortalFinish ? kPortalFinishDelay : kFinishDelay);
}

void MainEventsLog::SaveResuil() {
  PrefStore& prefs = runtime().prefs();
  prefs.SetInt(nextLevel, 1);
  if (newScroll > oldScroll) {
    prefs.SetInt(scrollKey, newScroll);
    prefs.Save();
  }
  prefs.SetInt("Coin", coin);
  prefs.SetInt("DM", dM);
  prefs.Save();
}

void MainEventsLog::FinishBusiness() {
  Show(BlackScene, true);
  if (!BlackSceneAnim && BlackScene) BlackSceneAnim = BlackScene->GetComponent<Animator>();
  if (Animator* fader = BlackSceneAnim.get()) fader->SetTrigger("Hit");
  Invoke("FinishBoard", kFinishBoardDelay);
}

void MainEventsLog::FinishBoard() {
  Show(FinishCavas, true);
  if (GameObject* board = FinishCavas.get())
    if (Animator* anim = board->GetComponent<Animator>()) anim->SetTrigger(kieucong == 0 ? "Hit" : "Hit1");
}

}  // namespace nr
