/*
 * Keeps the numbers of one level run in memory, mirrors them on the HUD and plays sounds for
 * whoever calls its hooks. Awake turns stored upgrade levels into skill values, Life among them,
 * so it has to come before Start, which loads the wallet from the preferences and writes the
 * labels. Pick-ups and payments change the field first and the label second, and re-test the Check
 * price where money changed. Several voice hooks share timeToTalk, and the opening fade borrows
 * camera speed that its ending gives back.
 */
#include "level/MainEventsLog.h"

#include "level/ClipPicker.h"
#include "level/HUDText.h"
#include "level/HubWidgets.h"
#include "level/LevelTextTranslator.h"
#include "level/SkillUpgradeTables.h"
#include "platform/core/Saturating.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/CameraFollowTarget.h"
#include "player/NinjaMovementScript.h"

namespace nr {

// Ties string names to members so that they can be reached by name. The compiler checks the member
// pointers but not the strings, so a misspelt name still builds. AnTien and AnDM, which take a
// Transform&, are left out, as are Awake, Start, Update and the private helpers.
void MainEventsLog::Reflect(TypeBuilder<MainEventsLog>& t) {
  using M = MainEventsLog;
  t.Field("lang", &M::lang)
      .Field("myNewFont", &M::myNewFont)
      .Field("gameOver", &M::gameOver)
      .Field("gameFinish", &M::gameFinish)
      .Field("pausing", &M::pausing)
      .Field("AdShow", &M::AdShow)
      .Field("BannerId", &M::BannerId)
      .Field("currentLevel", &M::currentLevel)
      .Field("nextLevel", &M::nextLevel)
      .Field("oldScroll", &M::oldScroll)
      .Field("newScroll", &M::newScroll)
      .Field("coin", &M::coin)
      .Field("dM", &M::dM)
      .Field("scrollKey", &M::scrollKey)
      .Field("NinjaMovScript", &M::NinjaMovScript)
      .Field("Life", &M::Life)
      .Field("canCheck", &M::canCheck)
      .Field("enoughToCheck", &M::enoughToCheck)
      .Field("PlayCanvas", &M::PlayCanvas)
      .Field("PlaySkillsCanvas", &M::PlaySkillsCanvas)
      .Field("PauseCanvas", &M::PauseCanvas)
      .Field("SettingCanvas", &M::SettingCanvas)
      .Field("HoiSinhCanvas", &M::HoiSinhCanvas)
      .Field("NoMoneyCanvas", &M::NoMoneyCanvas)
      .Field("NoVideosCanvas", &M::NoVideosCanvas)
      .Field("GameOverCamvas", &M::GameOverCamvas)
      .Field("FinishCavas", &M::FinishCavas)
      .Field("BlackScene", &M::BlackScene)
      .Field("LoadingPanel", &M::LoadingPanel)
      .Field("checkButton", &M::checkButton)
      .Field("mangchet", &M::mangchet)
      .Field("AudioSlider", &M::AudioSlider)
      .Field("MusicText", &M::MusicText)
      .Field("Trans2CoolDown", &M::Trans2CoolDown)
      .Field("DashCoolDown", &M::DashCoolDown)
      .Field("FiCoolDown", &M::FiCoolDown)
      .Field("FiCoolDown2", &M::FiCoolDown2)
      .Field("TransCoolDown", &M::TransCoolDown)
      .Field("CheckCoolDown", &M::CheckCoolDown)
      .Field("fiGSlide1", &M::fiGSlide1)
      .Field("fiGSlide2", &M::fiGSlide2)
      .Field("fiGSlideBorder", &M::fiGSlideBorder)
      .Field("cameraScript", &M::cameraScript)
      .Field("HUD", &M::HUD)
      .Field("HUDOut", &M::HUDOut)
      .Field("HUDCrit", &M::HUDCrit)
      .Field("Life_bar", &M::Life_bar)
      .Field("CoinText", &M::CoinText)
      .Field("DMText", &M::DMText)
      .Field("ScrollText", &M::ScrollText)
      .Field("minCoinTo", &M::minCoinTo)
      .Field("maxCoinTo", &M::maxCoinTo)
      .Field("minCoinNho", &M::minCoinNho)
      .Field("maxCoinNho", &M::maxCoinNho)
      .Field("minDM", &M::minDM)
      .Field("maxDM", &M::maxDM)
      .Field("AudioSource_themeMusic", &M::AudioSource_themeMusic)
      .Field("AudioSource_Death", &M::AudioSource_Death)
      .Field("AudioSource_Jump_ManSound", &M::AudioSource_Jump_ManSound)
      .Field("AudioSource_Event", &M::AudioSource_Event)
      .Field("AudioSource_FootStep", &M::AudioSource_FootStep)
      .Field("AudioSource_EnemiesGback", &M::AudioSource_EnemiesGback)
      .Field("AudioSource_Checkpoint", &M::AudioSource_Checkpoint)
      .Field("AudioSource_DashOk", &M::AudioSource_DashOk)
      .Field("AudioSource_Ting", &M::AudioSource_Ting)
      .Field("AudioSource_SetGiat", &M::AudioSource_SetGiat)
      .Field("AudioSource_EnemyXien", &M::AudioSource_EnemyXien)
      .Field("AudioSource_EnemyDragon", &M::AudioSource_EnemyDragon)
      .Field("AudioSource_EnemyChem", &M::AudioSource_EnemyChem)
      .Field("AudioSource_EnemyDeath", &M::AudioSource_EnemyDeath)
      .Field("AudioSource_baygau2", &M::AudioSource_baygau2)
      .Field("AudioSource_Click", &M::AudioSource_Click)
      .Field("themeMusicClip", &M::themeMusicClip)
      .Field("AudioClip_Death", &M::AudioClip_Death)
      .Field("AudioClip_DeathDoc", &M::AudioClip_DeathDoc)
      .Field("AudioClip_DeathChay", &M::AudioClip_DeathChay)
      .Field("AudioClip_DeathKillZone", &M::AudioClip_DeathKillZone)
      .Field("AudioClip_Jump", &M::AudioClip_Jump)
      .Field("AudioClip_DashOk", &M::AudioClip_DashOk)
      .Field("AudioClip_FootStep", &M::AudioClip_FootStep)
      .Field("AudioClip_EnemiesGback_clip", &M::AudioClip_EnemiesGback_clip)
      .Field("AudioClip_CheckpointVoice", &M::AudioClip_CheckpointVoice)
      .Field("AudioClip_EnemyXienkk", &M::AudioClip_EnemyXienkk)
      .Field("AudioClip_EnemyXienkg", &M::AudioClip_EnemyXienkg)
      .Field("AudioClip_EnemyDragon", &M::AudioClip_EnemyDragon)
      .Field("AudioClip_EnemyChem", &M::AudioClip_EnemyChem)
      .Field("AudioClip_EnemyChemK", &M::AudioClip_EnemyChemK)
      .Field("AudioClip_EnemyDeath", &M::AudioClip_EnemyDeath)
      .Field("AudioClip_DinhBayGau", &M::AudioClip_DinhBayGau)
      .Field("AudioClip_DinhBayLong", &M::AudioClip_DinhBayLong)
      .Field("AudioClip_Set", &M::AudioClip_Set)
      .Field("AudioClip_3mang", &M::AudioClip_3mang)
      .Field("AudioClip_gameOver", &M::AudioClip_gameOver)
      .Field("tingting", &M::tingting)
      .Field("musicOn", &M::musicOn)
      .Field("dataStar", &M::dataStar)
      .Field("dataNextStar", &M::dataNextStar)
      .Field("IntersShowInt", &M::IntersShowInt)
      .Field("isDashFill", &M::isDashFill)
      .Field("isFiFill", &M::isFiFill)
      .Field("isTransFill", &M::isTransFill)
      .Field("isTrans2Fill", &M::isTrans2Fill)
      .Field("isFiFill2", &M::isFiFill2)
      .Field("dtime", &M::dtime)
      .Field("timeDashFill", &M::timeDashFill)
      .Field("ftime", &M::ftime)
      .Field("timeFiFill", &M::timeFiFill)
      .Field("ftime2", &M::ftime2)
      .Field("timeFiFill2", &M::timeFiFill2)
      .Field("ttime", &M::ttime)
      .Field("timeTransFill", &M::timeTransFill)
      .Field("t2time", &M::t2time)
      .Field("timeTrans2Fill", &M::timeTrans2Fill)
      .Field("colD", &M::colD)
      .Field("colF", &M::colF)
      .Field("colT", &M::colT)
      .Field("colT2", &M::colT2)
      .Field("hoisinhchua", &M::hoisinhchua)
      .Field("BlackSceneAnim", &M::BlackSceneAnim)
      .Field("FiGAdd", &M::FiGAdd)
      .Field("fiGTime", &M::fiGTime)
      .Field("fiGing", &M::fiGing)
      .Field("rand1", &M::rand1)
      .Field("rand2", &M::rand2)
      .Field("rand", &M::rand)
      .Field("ra1", &M::ra1)
      .Field("ra2", &M::ra2)
      .Field("ra", &M::ra)
      .Field("ran", &M::ran)
      .Field("ran1", &M::ran1)
      .Field("ran2", &M::ran2)
      .Field("timeToTalk", &M::timeToTalk)
      .Field("timeToEnemyXien", &M::timeToEnemyXien)
      .Field("timeToEnemyDragon", &M::timeToEnemyDragon)
      .Field("timeToEnemyChem", &M::timeToEnemyChem)
      .Field("dieing", &M::dieing)
      .Field("skillDash", &M::skillDash)
      .Field("skillFi", &M::skillFi)
      .Field("skillHP", &M::skillHP)
      .Field("skillTrans", &M::skillTrans)
      .Field("crit", &M::crit)
      .Field("dashCoolDown", &M::dashCoolDown)
      .Field("timeBV", &M::timeBV)
      .Field("transCoolDown", &M::transCoolDown)
      .Field("transTime", &M::transTime)
      .Field("chet", &M::chet)
      .Field("xemadchua", &M::xemadchua)
      .Field("checkCoin", &M::checkCoin)
      .Field("checkDm", &M::checkDm)
      .Field("lvBoss", &M::lvBoss)
      .Field("kieucong", &M::kieucong)
      .Method("GetInfoUpgrage", &M::GetInfoUpgrage)
      .Method("AnScroll", &M::AnScroll)
      .Method("AnMau", &M::AnMau)
      .Method("TruPhiCheck", &M::TruPhiCheck)
      .Method("CheckEnough", &M::CheckEnough)
      .Method("CritHUD", &M::CritHUD)
      .Method("RemoveControl", &M::RemoveControl)
      .Method("GetControl", &M::GetControl)
      .Method("disableMove", &M::disableMove)
      .Method("BienHinh", &M::BienHinh)
      .Method("FadeIn", &M::FadeIn)
      .Method("FadeInDone", &M::FadeInDone)
      .Method("FadeInDonelv1", &M::FadeInDonelv1)
      .Method("playerJump", &M::playerJump)
      .Method("playerDashOk", &M::playerDashOk)
      .Method("playerDinhBayGau", &M::playerDinhBayGau)
      .Method("playerDinhBayLong", &M::playerDinhBayLong)
      .Method("playerCheckpointVoice", &M::playerCheckpointVoice)
      .Method("Step", &M::Step)
      .Method("TingTing", &M::TingTing)
      .Method("EnemyXienKK", &M::EnemyXienKK)
      .Method("EnemyXienKG", &M::EnemyXienKG)
      .Method("EnemyXienKG2", &M::EnemyXienKG2)
      .Method("EnemyChem", &M::EnemyChem)
      .Method("EnemyChemK", &M::EnemyChemK)
      .Method("EnemyDeath", &M::EnemyDeath)
      .Method("EnemiesGoBack1", &M::EnemiesGoBack1)
      .Method("SetGiat", &M::SetGiat)
      .Method("PlayerDied", &M::PlayerDied)
      .Method("HetMang", &M::HetMang)
      .Method("chuahoisinh", &M::chuahoisinh)
      .Method("hoisinhroi", &M::hoisinhroi)
      .Method("live3000", &M::live3000)
      .Method("liveVideo", &M::liveVideo)
      .Method("CompleteMethod", &M::CompleteMethod)
      .Method("XemXongVideo", &M::XemXongVideo)
      .Method("hoisinh", &M::hoisinh)
      .Method("nothanks", &M::nothanks)
      .Method("BackToRebornBoard", &M::BackToRebornBoard)
      .Method("ComeBackCP", &M::ComeBackCP)
      .Method("FiGRelease", &M::FiGRelease)
      .Method("FiGPress", &M::FiGPress)
      .Method("FiGCoolDownFill", &M::FiGCoolDownFill)
      .Method("DashCoolDownFill", &M::DashCoolDownFill)
      .Method("FiCoolDownFill", &M::FiCoolDownFill)
      .Method("FiCoolDownFill2", &M::FiCoolDownFill2)
      .Method("TransCoolDownFill", &M::TransCoolDownFill)
      .Method("Trans2CoolDownFill", &M::Trans2CoolDownFill)
      .Method("UpdateValue1", &M::UpdateValue1)
      .Method("UpdateValue2", &M::UpdateValue2)
      .Method("UpdateValue22", &M::UpdateValue22)
      .Method("UpdateValue3", &M::UpdateValue3)
      .Method("UpdateValue4", &M::UpdateValue4)
      .Method("Pause", &M::Pause)
      .Method("Resume", &M::Resume)
      .Method("Setting", &M::Setting)
      .Method("AudioChange", &M::AudioChange)
      .Method("MusicOnOff", &M::MusicOnOff)
      .Method("Restart", &M::Restart)
      .Method("RestartNoAd2", &M::RestartNoAd2)
      .Method("BackToMain", &M::BackToMain)
      .Method("BackToMainNoAds", &M::BackToMainNoAds)
      .Method("BackToMainNoAds2", &M::BackToMainNoAds2)
      .Method("NextLevel", &M::NextLevel)
      .Method("Finish", &M::Finish)
      .Method("SaveResuil", &M::SaveResuil)
      .Method("FinishBusiness", &M::FinishBusiness)
      .Method("FinishBoard", &M::FinishBoard);
}

using hub::LivesText;
using hub::SetText;
using hub::Show;
using hub::ShowObjectOf;

// Looks the hero up on first need and keeps it, so a reference set in the scene wins over the tag
// search. The result may be null, and callers here test it; a failed search leaves the Ref unset,
// so the next call searches again.
NinjaMovementScript* MainEventsLog::Hero() {
  if (!NinjaMovScript)
    if (GameObject* p = scene().FindWithTagAny("Player")) NinjaMovScript = p->GetComponent<NinjaMovementScript>();
  return NinjaMovScript.get();
}

CameraFollowTarget* MainEventsLog::Camera() {
  if (!cameraScript)
    if (GameObject* c = scene().FindWithTagAny("Cam")) cameraScript = c->GetComponent<CameraFollowTarget>();
  return cameraScript.get();
}

// Reads a stored number and creates it on first use. An existing key keeps its value whatever def
// says: with MusicOn missing and def 1, 1 is saved and returned, while a stored 0 comes back as 0.
int MainEventsLog::CreateInt(const std::string& key, int def) {
  PrefStore& prefs = runtime().prefs();
  if (!prefs.HasKey(key)) {
    prefs.SetInt(key, def);
    prefs.Save();
  }
  return prefs.GetInt(key);
}

// ---- Skill values ----------------------------------------------------------------------------

void MainEventsLog::Awake() { GetInfoUpgrage(); }

// Refills the skill fields from the stored levels, and Life with them. Calling it in the middle of
// a run therefore puts Life back to the table's value, and the Life_bar label is not rewritten
// here.
void MainEventsLog::GetInfoUpgrage() {
  PrefStore& prefs = runtime().prefs();
  // DashLevel stands for the whole group: when it is missing, the four levels are written as 0,
  // over any values the other three may hold. Without a hero, MaxSkillDash is skipped and the
  // fields below are still filled.
  if (!prefs.HasKey("DashLevel")) {
    for (const char* key : {"DashLevel", "FiLevel", "HPLevel", "TransLevel"}) prefs.SetInt(key, 0);
    prefs.Save();
  }
  const SkillValues v = SkillUpgradeTables::For(prefs.GetInt("DashLevel"), prefs.GetInt("FiLevel"),
                                                prefs.GetInt("HPLevel"), prefs.GetInt("TransLevel"), lvBoss);
  if (NinjaMovementScript* hero = Hero()) hero->MaxSkillDash = v.maxSkillDash;
  dashCoolDown = v.dashCoolDown;
  crit = v.crit;
  Life = v.Life;
  timeBV = v.timeBV;
  transCoolDown = v.transCoolDown;
  transTime = v.transTime;
}

// ---- Start-up ------------------------------------------------------------------------------

void MainEventsLog::Start() {
  // The language comes first because TranslateScene and the music label both read it. The labels
  // are written after the translation, so the numbers and the On or Off word are not passed
  // through the translator.
  lang = CreateInt("Language", 0);
  TranslateScene();
  isDashFill = isFiFill = isFiFill2 = isTransFill = isTrans2Fill = false;
  gameOver = gameFinish = pausing = AdShow = false;
  Random& random = runtime().random();
  rand1 = ClipPicker::Any(random, static_cast<int>(AudioClip_CheckpointVoice.size()));
  rand2 = ClipPicker::Any(random, static_cast<int>(AudioClip_CheckpointVoice.size()));
  ra1 = ClipPicker::Any(random, static_cast<int>(AudioClip_Jump.size()));
  ra2 = ClipPicker::Any(random, static_cast<int>(AudioClip_Jump.size()));
  const float now = runtime().Now();
  timeToTalk = timeToEnemyXien = timeToEnemyDragon = timeToEnemyChem = now;
  if (BlackScene) BlackSceneAnim = BlackScene->GetComponent<Animator>();
  // The level's name makes the key its own: Level3 gives Level3Scroll. oldScroll is the stored
  // value, while newScroll counts this run from 0.
  scrollKey = currentLevel + "Scroll";
  oldScroll = CreateInt(scrollKey, 0);
  newScroll = 0;
  coin = CreateInt("Coin", 0);
  dM = CreateInt("DM", 0);
  chet = CreateInt("Chet", 0);
  FillHud();
  HidePanels();
  ApplyVolume();
  // The tune has to be chosen before the switch is applied, because ApplyMusicSwitch is what
  // starts or stops the source.
  StartMusic();
  ApplyMusicSwitch();
  Show(checkButton, canCheck);
  CheckEnough();
  ShowObjectOf(fiGSlideBorder, false);
  ShowObjectOf(fiGSlide1, false);
  ShowObjectOf(fiGSlide2, false);
  // Resources live for the whole run here, so there is nothing unreferenced to release.
}

// Handles the two languages that have a font here; for another value it returns early and leaves
// the texts and myNewFont as they were. The font goes into the field first, since the translator
// is built with it.
void MainEventsLog::TranslateScene() {
  if (lang == LevelTextTranslator::kRussian) myNewFont = runtime().resources().Get<Font>("Kashima");
  else if (lang == LevelTextTranslator::kGerman) myNewFont = runtime().resources().Get<Font>("Neu");
  else return;
  const LevelTextTranslator translator(lang, myNewFont);
  std::vector<Text*> texts;
  Text::CollectAll(scene(), texts);
  for (Text* text : texts) translator.Translate(*text);
}

void MainEventsLog::FillHud() {
  SetText(CoinText, std::to_string(coin));
  SetText(DMText, std::to_string(dM));
  SetText(ScrollText, "x 0");
  SetText(Life_bar, LivesText(Life));
}

// The list holds pointers to the Ref fields, so no Ref is copied. BlackScene is not in it: FadeIn
// and EndFade show and hide that one.
void MainEventsLog::HidePanels() {
  for (const Ref<GameObject>* panel :
       {&PauseCanvas, &SettingCanvas, &NoMoneyCanvas, &NoVideosCanvas, &HoiSinhCanvas, &GameOverCamvas, &FinishCavas})
    Show(*panel, false);
  ShowObjectOf(Trans2CoolDown, false);
}

// The stored volume is created as 1.0 when absent, then handed to the audio service. Without a
// service the slider shows the stored value, otherwise the volume that the service reports.
void MainEventsLog::ApplyVolume() {
  PrefStore& prefs = runtime().prefs();
  if (!prefs.HasKey("AudioValue")) {
    prefs.SetFloat("AudioValue", 1.0f);
    prefs.Save();
  }
  Audio* audio = runtime().GetService<Audio>();
  if (audio) audio->SetMasterVolume(prefs.GetFloat("AudioValue"));
  // Placing the slider is not a change by the player: its own handler is not run.
  if (Slider* slider = AudioSlider.get())
    slider->SetValueWithoutNotify(audio ? audio->masterVolume() : prefs.GetFloat("AudioValue"));
}

// Selects this start's tune and moves the cycle on by one. With kTunes 4, a stored 2 selects entry
// 2 and stores 3, a stored 3 wraps to 0, and an out-of-range 7 counts as 0 and stores 1. If the
// clip list is too short, the source keeps its clip.
void MainEventsLog::StartMusic() {
  PrefStore& prefs = runtime().prefs();
  const int index = TuneIndex(prefs.GetInt("Theme", 0));
  if (AudioSource* music = AudioSource_themeMusic.get())
    if (index < static_cast<int>(themeMusicClip.size())) music->clip = themeMusicClip[static_cast<size_t>(index)];
  // Written without a save: it becomes durable with the next save by anyone.
  prefs.SetInt("Theme", index + 1 > kTunes - 1 ? 0 : index + 1);
}

// Exactly 1 counts as on. The word arrays are indexed by lang, in the order English, Russian,
// German, so the range test keeps another value from reading past them and leaves the label alone.
void MainEventsLog::ApplyMusicSwitch() {
  static constexpr const char* kOff[] = {"Off", "Выкл", "Aus"};
  static constexpr const char* kOn[] = {"On", "Вкл", "An"};
  const bool on = CreateInt("MusicOn", 1) == 1;
  musicOn = on;
  if (lang >= 0 && lang <= 2) SetText(MusicText, on ? kOn[lang] : kOff[lang]);
  if (AudioSource* music = AudioSource_themeMusic.get()) {
    if (on) music->Play();
    else music->Stop();
  }
}

// ---- Currencies and HUD ----------------------------------------------------------------------

void MainEventsLog::RefreshWallet() {
  SetText(CoinText, std::to_string(coin));
  SetText(DMText, std::to_string(dM));
}

// Draws from the Nho range for t 0 and from the To range otherwise; the saturating add stops at
// the limit instead of wrapping. With 90 coins, a draw of 15 and checkCoin 100, the total is 105,
// and the closing CheckEnough sets enoughToCheck if dM suffices too. The preferences are not
// written here.
void MainEventsLog::AnTien(int t, Transform& p) {
  Random& random = runtime().random();
  const int amount = t == 0 ? random.Range(minCoinNho, maxCoinNho) : random.Range(minCoinTo, maxCoinTo);
  coin = SaturatingAdd(coin, amount);
  SetText(CoinText, std::to_string(coin));
  if (HUDText* out = HUDOut.get()) out->ShowCoinHudOut(amount, p);
  CheckEnough();
}

void MainEventsLog::AnDM(Transform& p) {
  const int amount = runtime().random().Range(minDM, maxDM);
  dM = SaturatingAdd(dM, amount);
  SetText(DMText, std::to_string(dM));
  if (HUDText* out = HUDOut.get()) out->ShowDMHudOut(amount, p);
  CheckEnough();
}

// Stops at kMaxScrolls: the label can reach x 3, and a fourth pick-up changes neither the count
// nor the text.
void MainEventsLog::AnScroll() {
  if (newScroll >= kMaxScrolls) return;
  ++newScroll;
  SetText(ScrollText, "x " + std::to_string(newScroll));
}

void MainEventsLog::AnMau() {
  ++Life;
  SetText(Life_bar, LivesText(Life));
}

// Takes the Check price from both currencies. It does not test enoughToCheck itself, so the caller
// has to do that first; the subtraction goes ahead with too little money as well.
void MainEventsLog::TruPhiCheck() {
  coin = SaturatingSub(coin, checkCoin);
  dM = SaturatingSub(dM, checkDm);
  RefreshWallet();
  if (HUDText* out = HUDOut.get())
    if (NinjaMovementScript* hero = Hero()) {
      // Subtracting from 0 hands the pop-ups a negative number: a price of 50 is passed as -50.
      // Without a hero there is no place to show it, and the labels alone change.
      out->ShowCoinHudOut(SaturatingSub(0, checkCoin), hero->transform());
      out->ShowDMHudOut(SaturatingSub(0, checkDm), hero->transform());
    }
  CheckEnough();
}

// Both prices must be met, and an exact match is enough: 100 coins against checkCoin 100 pass, but
// 0 diamonds against checkDm 1 still give false and fill the cover image to 1. enoughToCheck is a
// stored result, so run this after a change to coin, dM or a price.
void MainEventsLog::CheckEnough() {
  enoughToCheck = !(coin < checkCoin || dM < checkDm);
  if (Image* grey = CheckCoolDown.get()) grey->SetFillAmount(enoughToCheck ? 0.0f : 1.0f);
}

// The pop-up appears 2 units above the given point. The hero is told by message name, so a rename
// of CritEnemy on the receiving side has to be made in this string too.
void MainEventsLog::CritHUD(Vec3 p) {
  if (HUDText* crit_ = HUDCrit.get()) crit_->ShowHudPos(p + Vec3{0, 2, 0});
  if (NinjaMovementScript* hero = Hero()) hero->gameObject().SendMessage("CritEnemy");
}

// ---- Control switches ------------------------------------------------------------------------

void MainEventsLog::RemoveControl() { Show(PlayCanvas, false); }

void MainEventsLog::GetControl() { Show(PlayCanvas, true); }

void MainEventsLog::disableMove() {
  if (NinjaMovementScript* hero = Hero()) hero->StopWalking();
}

void MainEventsLog::BienHinh(bool xuoi) {
  // While disguised the skill buttons give way to the disguise indicator.
  Show(PlaySkillsCanvas, !xuoi);
  ShowObjectOf(Trans2CoolDown, xuoi);
}

// ---- Opening fade ----------------------------------------------------------------------------

void MainEventsLog::FadeIn() {
  RemoveControl();
  Show(BlackScene, true);
  // A relative change, not a fixed speed: a camera at 5 runs at 3 during the fade and gets its 2
  // back from EndFade. One FadeIn therefore needs exactly one ending that touches the camera, or
  // the speed drifts.
  if (CameraFollowTarget* cam = Camera()) cam->FollowSpeed -= kFadeCameraSlowdown;
  // Looked up again in case the field is still empty, as it is when FadeIn runs before Start.
  if (!BlackSceneAnim && BlackScene) BlackSceneAnim = BlackScene->GetComponent<Animator>();
  if (Animator* anim = BlackSceneAnim.get()) anim->SetTrigger("FadeIn");
  else Invoke("FadeInDone", kFadeSeconds);  // no fader in this level: end the fade on time
}

// Does either half of the ending, or both. The camera half returns the speed FadeIn took; the
// control half removes the black, stops the walk and then shows the buttons, so the hero stands
// still when the player takes over.
void MainEventsLog::EndFade(bool touchCamera, bool giveControls) {
  if (giveControls) {
    Show(BlackScene, false);
    disableMove();
    GetControl();
    // The level start becomes the first rebirth point, unless a checkpoint was taken during the
    // walk-in or he died in it (he is then lifted out of sight, and would be reborn in the sky).
    NinjaMovementScript* hero = Hero();
    if (hero && !hero->isDieing && !hero->checkpointTaken()) hero->ActiveCheckpoint = hero->transform().position();
  }
  if (touchCamera)
    if (CameraFollowTarget* cam = Camera()) cam->FollowSpeed += kFadeCameraSlowdown;
}

void MainEventsLog::FadeInDone() { EndFade(true, true); }

// Splits the ending over two calls: 0 returns the camera speed, another value gives the controls.
// A fade that ends this way needs one of each.
void MainEventsLog::FadeInDonelv1(int i) { EndFade(i == 0, i != 0); }

// ---- Sound hooks -----------------------------------------------------------------------------

bool MainEventsLog::Chance(int percent) { return runtime().random().Range(0, 100) < percent; }

// A missing source or clip means silence, so the hooks can pass on unset references. Hooks that
// share a source, such as the dash and trap voices on AudioSource_DashOk, replace each other's
// clip.
void MainEventsLog::Play(AudioSource* source, AudioClip* clip) {
  if (!source || !clip) return;
  source->clip = clip;
  source->Play();
}

// After a voice at 10.0 the next is possible later than 12.5, and then with a chance of 60
// percent. A lost draw leaves timeToTalk alone, so the very next jump may try again. The time test
// stands first, so no random number is drawn during the pause.
void MainEventsLog::playerJump() {
  const float now = runtime().Now();
  if (now <= timeToTalk || !Chance(60)) return;
  // The index is drawn before the empty test, which guards the vector access; the pause below is
  // set even when there is no clip.
  ra = ClipPicker::NoRepeat(runtime().random(), static_cast<int>(AudioClip_Jump.size()), ra2, ra1);
  if (!AudioClip_Jump.empty()) Play(AudioSource_Jump_ManSound.get(), AudioClip_Jump[static_cast<size_t>(ra)]);
  timeToTalk = now + 2.5f;
}

// An enemynumber of 1 gets a voice in 40 percent of cases, another value without a draw, and
// nothing sounds while dieing is set. It does not ask timeToTalk but moves it 4 seconds on, so the
// jump voice waits.
void MainEventsLog::playerDashOk(int enemynumber) {
  if (dieing) return;
  if (enemynumber == 1 && !Chance(40)) return;
  ran = ClipPicker::NoRepeat(runtime().random(), static_cast<int>(AudioClip_DashOk.size()), ran2, ran1);
  if (!AudioClip_DashOk.empty()) Play(AudioSource_DashOk.get(), AudioClip_DashOk[static_cast<size_t>(ran)]);
  timeToTalk = runtime().Now() + 4.0f;
}

// The draw comes first, so when it fails the death sound plays on and timeToTalk stays. When it
// succeeds, the death source is stopped before the new voice starts, so the two do not overlap.
void MainEventsLog::playerCheckpointVoice() {
  if (!Chance(30)) return;
  rand = ClipPicker::NoRepeat(runtime().random(), static_cast<int>(AudioClip_CheckpointVoice.size()), rand2, rand1);
  if (AudioSource* death = AudioSource_Death.get()) death->Stop();
  if (!AudioClip_CheckpointVoice.empty())
    Play(AudioSource_Checkpoint.get(), AudioClip_CheckpointVoice[static_cast<size_t>(rand)]);
  timeToTalk = runtime().Now() + 4.0f;
}

// The snap plays the clip already on its own source, while the voice is picked at random and goes
// through the dash voice source. Neither dieing nor timeToTalk is looked at.
void MainEventsLog::playerDinhBayGau() {
  if (AudioSource* snap = AudioSource_baygau2.get()) snap->Play();
  Play(AudioSource_DashOk.get(), ClipPicker::Random(runtime().random(), AudioClip_DinhBayGau));
}

void MainEventsLog::playerDinhBayLong() {
  if (AudioSource* snap = AudioSource_baygau2.get()) snap->Play();
  Play(AudioSource_DashOk.get(), ClipPicker::Random(runtime().random(), AudioClip_DinhBayLong));
}

void MainEventsLog::Step() {
  Play(AudioSource_FootStep.get(), ClipPicker::Random(runtime().random(), AudioClip_FootStep));
}

void MainEventsLog::TingTing() { Play(AudioSource_Ting.get(), tingting); }

// Shares its timer and source with EnemyXienKG, so whichever sounds first holds back both for 3
// seconds. A voice at 20.0 sets the timer to 23.0, and a call at 22.0 is dropped before the 90
// percent draw.
void MainEventsLog::EnemyXienKK() {
  const float now = runtime().Now();
  if (now <= timeToEnemyXien || !Chance(90)) return;
  Play(AudioSource_EnemyXien.get(), ClipPicker::Random(runtime().random(), AudioClip_EnemyXienkk));
  timeToEnemyXien = now + 3.0f;
}

void MainEventsLog::EnemyXienKG() {
  const float now = runtime().Now();
  if (now <= timeToEnemyXien || !Chance(90)) return;
  Play(AudioSource_EnemyXien.get(), ClipPicker::Random(runtime().random(), AudioClip_EnemyXienkg));
  timeToEnemyXien = now + 3.0f;
}

// Has a timer and a source of its own, so the two voices above do not hold it back; a lost draw
// does not start its 5 second pause.
void MainEventsLog::EnemyXienKG2() {
  const float now = runtime().Now();
  if (now <= timeToEnemyDragon || !Chance(90)) return;
  Play(AudioSource_EnemyDragon.get(), ClipPicker::Random(runtime().random(), AudioClip_EnemyDragon));
  timeToEnemyDragon = now + 5.0f;
}

// No timer or chance here, so the pace is set by the caller. The source is shared with EnemyChemK,
// and the later call takes it over.
void MainEventsLog::EnemyChem() {
  Play(AudioSource_EnemyChem.get(), ClipPicker::Random(runtime().random(), AudioClip_EnemyChem));
}

void MainEventsLog::EnemyChemK() {
  Play(AudioSource_EnemyChem.get(), ClipPicker::Random(runtime().random(), AudioClip_EnemyChemK));
}

void MainEventsLog::EnemyDeath() {
  Play(AudioSource_EnemyDeath.get(), ClipPicker::Random(runtime().random(), AudioClip_EnemyDeath));
}

void MainEventsLog::EnemiesGoBack1() {
  Play(AudioSource_EnemiesGback.get(), ClipPicker::Random(runtime().random(), AudioClip_EnemiesGback_clip));
}

// The source is moved to the given point before it plays, so that the sound starts from there. The
// early return is needed because the transform is used before Play makes its own null check.
void MainEventsLog::SetGiat(Vec3 p) {
  AudioSource* source = AudioSource_SetGiat.get();
  if (!source) return;
  source->transform().SetPosition(p);
  Play(source, ClipPicker::Random(runtime().random(), AudioClip_Set));
}

}  // namespace nr
