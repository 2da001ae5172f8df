// The hub's side of a death: the lives of this run, the death cries, the wallet saved at every death
// and return, the revive board with its one paid rescue (coins or a rewarded video) and the game-over
// board.
#include <string>

#include "level/ClipPicker.h"
#include "level/HubWidgets.h"
#include "level/LevelTextTranslator.h"
#include "level/MainEventsLog.h"
#include "platform/core/Saturating.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/services/Advertising.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/NinjaMovementScript.h"

namespace nr {

using hub::LivesText;
using hub::SetText;
using hub::Show;
using hub::ShowObjectOf;

namespace {

void Stop(const Ref<AudioSource>& source) {
  if (AudioSource* s = source.get()) s->Stop();
}

void Empty(const Ref<Image>& indicator) {
  if (Image* image = indicator.get()) image->SetFillAmount(0);
}

// The revive board's line with the total deaths ever.
std::string DeathCountLine(int lang, int deaths) {
  const std::string n = std::to_string(deaths);
  if (lang == LevelTextTranslator::kRussian) return "Вы умерли " + n + " раз/а";
  if (lang == LevelTextTranslator::kGerman) {
    std::string line = "Du bist 9999 mal gestorben";
    line.replace(line.find("9999"), 4, n);
    return line;
  }
  return "You have died " + n + " times";
}

}  // namespace

void MainEventsLog::PlayerDied(std::string s) {
  if (--Life < 0) Life = 0;
  else SetText(Life_bar, LivesText(Life));

  dieing = true;
  Stop(AudioSource_DashOk);
  Stop(AudioSource_Checkpoint);
  Stop(AudioSource_Jump_ManSound);
  Stop(AudioSource_baygau2);

  const std::vector<AudioClip*>& cries = s == "KillZone" ? AudioClip_DeathKillZone
                                         : s == "Doc"    ? AudioClip_DeathDoc
                                         : s == "Chay"   ? AudioClip_DeathChay
                                                         : AudioClip_Death;
  Play(AudioSource_Death.get(), ClipPicker::Random(runtime().random(), cries));

  chet = SaturatingAdd(chet, 1);
  PrefStore& prefs = runtime().prefs();
  prefs.SetInt("Coin", coin);
  prefs.SetInt("DM", dM);
  prefs.SetInt("Chet", chet);
  prefs.Save();

  // A dead hero has no skills recharging: every indicator empties and the skill buttons come back.
  isDashFill = isFiFill = isFiFill2 = isTransFill = isTrans2Fill = false;
  for (const Ref<Image>* indicator : {&DashCoolDown, &FiCoolDown, &FiCoolDown2, &TransCoolDown, &Trans2CoolDown})
    Empty(*indicator);
  Show(PlaySkillsCanvas, true);
  ShowObjectOf(Trans2CoolDown, false);
  FiGRelease();
}

void MainEventsLog::HetMang() {
  if (!hoisinhchua) {
    Invoke("chuahoisinh", kReviveBoardDelay);
    Play(AudioSource_Event.get(), AudioClip_3mang);
  } else {
    Invoke("hoisinhroi", kGameOverBoardDelay);
    Play(AudioSource_Event.get(), AudioClip_gameOver);
  }
}

void MainEventsLog::chuahoisinh() {
  Show(GameOverCamvas, false);
  Show(HoiSinhCanvas, true);
  SetText(mangchet, DeathCountLine(lang, chet));
}

void MainEventsLog::hoisinhroi() {
  Show(GameOverCamvas, true);
  Show(HoiSinhCanvas, false);
}

void MainEventsLog::live3000() {
  Click();
  if (coin < kRescuePrice) {
    Show(NoMoneyCanvas, true);
    return;
  }
  coin = SaturatingSub(coin, kRescuePrice);
  PrefStore& prefs = runtime().prefs();
  prefs.SetInt("Coin", coin);
  prefs.Save();
  RefreshWallet();
  hoisinhchua = true;
  hoisinh();
}

void MainEventsLog::liveVideo() {
  Advertising* ads = runtime().GetService<Advertising>();
  if (!ads) return;
  if (!ads->enabled()) {
    // Advertising switched off in the settings: no video to watch.
    Show(NoVideosCanvas, true);
    return;
  }
  // The answer may come after this level is gone; the reference then reads as null.
  Ref<MainEventsLog> self(this);
  ads->RequestRewarded([self](bool completed) {
    if (MainEventsLog* hub = self.get()) hub->CompleteMethod(completed);
  });
}

void MainEventsLog::CompleteMethod(bool completed) {
  if (completed) hoisinh();
}

void MainEventsLog::XemXongVideo() {
  hoisinhchua = true;
  hoisinh();
}

void MainEventsLog::hoisinh() {
  Show(GameOverCamvas, false);
  Show(HoiSinhCanvas, false);
  Life = kLivesAfterRescue;
  SetText(Life_bar, LivesText(Life));
  if (NinjaMovementScript* hero = Hero()) hero->iReborn();
}

void MainEventsLog::nothanks() {
  Click();
  Show(GameOverCamvas, true);
  Show(HoiSinhCanvas, false);
}

void MainEventsLog::BackToRebornBoard() {
  Click();
  Show(NoMoneyCanvas, false);
  Show(NoVideosCanvas, false);
}

void MainEventsLog::ComeBackCP() {
  PrefStore& prefs = runtime().prefs();
  prefs.SetInt("Coin", coin);
  prefs.SetInt("DM", dM);
  prefs.Save();
  dieing = false;
  playerCheckpointVoice();
}

void MainEventsLog::FiGRelease() {
  ShowObjectOf(fiGSlideBorder, false);
  ShowObjectOf(fiGSlide1, false);
  ShowObjectOf(fiGSlide2, false);
  fiGing = false;
  FiGAdd = 0;
}

}  // namespace nr
