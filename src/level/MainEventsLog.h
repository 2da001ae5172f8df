#pragma once
// The level hub, on the object tagged "MainEventLog": the level's bookkeeper and voice.
//
// When the hub is created it turns the stored upgrade levels into the level's skill values
// (GetInfoUpgrage). When the level starts it reads the language and translates every text of the
// scene, loads the wallet and the level's scroll record, fills the HUD, hides the level's panels,
// applies the master volume and starts the level tune (the tunes take turns over level starts).
// During play it keeps the run's coins, diamonds, scrolls and lives, shows the floating pop-ups,
// plays the voices and effect sounds on behalf of the hero, the enemies and the traps, and opens
// the level from black: FadeIn starts the fader's animation, whose end event (BlackScreen.okmen,
// or FadeInDone) gives the controls back and makes the hero's position the first respawn point
// (unless a checkpoint already set one, or he is dying).
//
// Scene references that a level leaves out are skipped: a level without a HUD still plays.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class Animator;
class AudioClip;
class AudioSource;
class CameraFollowTarget;
class Font;
class HUDText;
class Image;
class NinjaMovementScript;
class Slider;
class Text;

class MainEventsLog : public Component {
  NR_COMPONENT(MainEventsLog, Component)

 public:
  static void Reflect(TypeBuilder<MainEventsLog>& t);

  // Length of the fader's opening animation; also the fallback fade when the level has no fader.
  static constexpr float kFadeSeconds = 1.0f;
  static constexpr float kFadeCameraSlowdown = 2.0f;
  static constexpr int kMaxScrolls = 3;
  static constexpr int kTunes = 4;
  // The one rescue of a run: its price in coins and the lives it gives.
  static constexpr int kRescuePrice = 3000;
  static constexpr int kLivesAfterRescue = 2;
  // Seconds from the last life lost to the revive board, or to the game-over board after the rescue.
  static constexpr float kReviveBoardDelay = 0.7f;
  static constexpr float kGameOverBoardDelay = 1.0f;
  // Seconds from the finish to the darkening (longer through the portal), then to the finish board.
  static constexpr int kPortalFinish = 2;
  static constexpr float kFinishDelay = 3.0f;
  static constexpr float kPortalFinishDelay = 6.0f;
  static constexpr float kFinishBoardDelay = 1.0f;
  static constexpr const char* kLevelSelectScene = "Select";

  int lang = 0;
  Font* myNewFont = nullptr;
  bool gameOver = false, gameFinish = false, pausing = false, AdShow = false;
  int BannerId = 0;
  std::string currentLevel;
  std::string nextLevel;
  int oldScroll = 0;
  int newScroll = 0;
  int coin = 0;
  int dM = 0;
  std::string scrollKey;
  Ref<NinjaMovementScript> NinjaMovScript;  // the hero; found by the tag "Player" when left unset
  int Life = 3;
  bool canCheck = false;
  bool enoughToCheck = false;

  Ref<GameObject> PlayCanvas, PlaySkillsCanvas, PauseCanvas, SettingCanvas, HoiSinhCanvas, NoMoneyCanvas,
      NoVideosCanvas, GameOverCamvas, FinishCavas, BlackScene, LoadingPanel, checkButton;
  Ref<Text> mangchet;
  Ref<Slider> AudioSlider;
  Ref<Text> MusicText;
  Ref<Image> Trans2CoolDown, DashCoolDown, FiCoolDown, FiCoolDown2, TransCoolDown, CheckCoolDown, fiGSlide1,
      fiGSlide2, fiGSlideBorder;
  Ref<CameraFollowTarget> cameraScript;  // the camera; found by the tag "Cam" when left unset
  Ref<HUDText> HUD, HUDOut, HUDCrit;
  Ref<Text> Life_bar, CoinText, DMText, ScrollText;
  int minCoinTo = 0, maxCoinTo = 0;
  int minCoinNho = 0, maxCoinNho = 0;
  int minDM = 0, maxDM = 0;

  Ref<AudioSource> AudioSource_themeMusic, AudioSource_Death, AudioSource_Jump_ManSound, AudioSource_Event,
      AudioSource_FootStep, AudioSource_EnemiesGback, AudioSource_Checkpoint, AudioSource_DashOk, AudioSource_Ting,
      AudioSource_SetGiat, AudioSource_EnemyXien, AudioSource_EnemyDragon, AudioSource_EnemyChem,
      AudioSource_EnemyDeath, AudioSource_baygau2, AudioSource_Click;
  std::vector<AudioClip*> themeMusicClip;
  std::vector<AudioClip*> AudioClip_Death, AudioClip_DeathDoc, AudioClip_DeathChay, AudioClip_DeathKillZone;
  std::vector<AudioClip*> AudioClip_Jump, AudioClip_DashOk, AudioClip_FootStep, AudioClip_EnemiesGback_clip,
      AudioClip_CheckpointVoice, AudioClip_EnemyXienkk, AudioClip_EnemyXienkg, AudioClip_EnemyDragon,
      AudioClip_EnemyChem, AudioClip_EnemyChemK, AudioClip_EnemyDeath, AudioClip_DinhBayGau, AudioClip_DinhBayLong,
      AudioClip_Set;
  AudioClip* AudioClip_3mang = nullptr;
  AudioClip* AudioClip_gameOver = nullptr;
  AudioClip* tingting = nullptr;
  bool musicOn = true;
  int dataStar = 0, dataNextStar = 0, IntersShowInt = 0;
  bool isDashFill = false, isFiFill = false, isTransFill = false, isTrans2Fill = false;
  bool isFiFill2 = false;
  // The skill cooldown fills the hero starts: each skill's length in seconds and end in game time.
  float dtime = 0, timeDashFill = 0;  // dash
  float ftime = 0, timeFiFill = 0;    // shuriken
  float ftime2 = 0, timeFiFill2 = 0;  // sword
  float ttime = 0, timeTransFill = 0;    // the disguise's cooldown
  float t2time = 0, timeTrans2Fill = 0;  // the disguise's own time
  // The fraction each indicator showed last (both shuriken indicators share colF).
  float colD = 0, colF = 0, colT = 0, colT2 = 0;
  bool hoisinhchua = false;
  Ref<Animator> BlackSceneAnim;
  float FiGAdd = 0, fiGTime = 0;
  bool fiGing = false;
  int rand1 = 0, rand2 = 0, rand = 0;
  int ra1 = 0, ra2 = 0, ra = 0;
  int ran = 0, ran1 = 0, ran2 = 0;
  float timeToTalk = 0;
  float timeToEnemyXien = 0, timeToEnemyDragon = 0, timeToEnemyChem = 0;
  bool dieing = false;
  int skillDash = 0, skillFi = 0, skillHP = 0, skillTrans = 0;
  // Skill values from the upgrade tables.
  int crit = 6;
  float dashCoolDown = 16;
  float timeBV = 8;
  float transCoolDown = 12;
  float transTime = 4;
  int chet = 0;
  bool xemadchua = false;
  int checkCoin = 0, checkDm = 0;
  bool lvBoss = false;
  int kieucong = 0;

  void Awake() override;
  void Start() override;
  // Escape (the device's back key) pauses, also while paused.
  void Update() override;

  // Skill values from the stored upgrade levels ("DashLevel", "FiLevel", "HPLevel", "TransLevel").
  void GetInfoUpgrage();

  // Currencies and HUD. `t` 0 is a small coin, otherwise a big one; the pop-ups start at `p`.
  void AnTien(int t, Transform& p);
  void AnDM(Transform& p);
  void AnScroll();
  void AnMau();
  void TruPhiCheck();
  void CheckEnough();
  void CritHUD(Vec3 p);

  // Control switches.
  void RemoveControl();
  void GetControl();
  void disableMove();
  void BienHinh(bool xuoi);

  // The level's opening fade.
  void FadeIn();
  void FadeInDone();
  void FadeInDonelv1(int i);

  // Sound hooks.
  void playerJump();
  void playerDashOk(int enemynumber);
  void playerDinhBayGau();
  void playerDinhBayLong();
  // The hero's relieved voice back at a checkpoint: chance 30 %, never one of the last two.
  void playerCheckpointVoice();
  void Step();
  void TingTing();
  void EnemyXienKK();
  void EnemyXienKG();
  void EnemyXienKG2();
  void EnemyChem();
  void EnemyChemK();
  void EnemyDeath();
  void EnemiesGoBack1();
  void SetGiat(Vec3 p);

  // Deaths, rescues and the lives of this run (MainEventsLogLives.cpp).
  void PlayerDied(std::string s);
  void HetMang();
  void chuahoisinh();
  void hoisinhroi();
  void live3000();
  void liveVideo();
  void CompleteMethod(bool completed);
  void XemXongVideo();
  void hoisinh();
  void nothanks();
  void BackToRebornBoard();
  void ComeBackCP();

  // The skill buttons' cooldown indicators and the Check gauge (MainEventsLogIndicators.cpp). A
  // started indicator jumps to full and empties linearly to 0 over its duration, on game time.
  void DashCoolDownFill(float t);
  void FiCoolDownFill(float t);
  void FiCoolDownFill2(float t);
  void TransCoolDownFill(float t);
  void Trans2CoolDownFill(float t);
  void UpdateValue1(float cool);
  void UpdateValue2(float cool);
  void UpdateValue22(float cool);
  void UpdateValue3(float cool);
  void UpdateValue4(float cool);
  void FiGCoolDownFill(float t);
  // The hero began to hold the Check control; `t` is the hold needed. Only with enough money.
  void FiGPress(float t);
  // Hides the checkpoint gauge and stops its fill.
  void FiGRelease();

  // Pause, settings and the ways out of a level (MainEventsLogExits.cpp).
  void Pause();
  void Resume();
  void Setting();
  void AudioChange();
  void MusicOnOff();
  void Restart();
  void RestartNoAd2();
  void BackToMain();
  void BackToMainNoAds();
  void BackToMainNoAds2();
  void NextLevel();
  void Finish(int i);
  void SaveResuil();
  void FinishBusiness();
  void FinishBoard();

  // The tune that the next level start will play (the "Theme" cycle); for the HUD of menus and tests.
  static int TuneIndex(int theme) { return theme >= 0 && theme < kTunes ? theme : 0; }

 private:
  NinjaMovementScript* Hero();
  CameraFollowTarget* Camera();
  int CreateInt(const std::string& key, int def);
  void TranslateScene();
  void FillHud();
  void HidePanels();
  void ApplyVolume();
  void StartMusic();
  void ApplyMusicSwitch();
  void RefreshWallet();
  void EndFade(bool touchCamera, bool giveControls);
  bool Chance(int percent);
  void Play(AudioSource* source, AudioClip* clip);
  void Click();
  // Time scale 1, the click, then the scene by name (or, with no name, by build index).
  void LeaveTo(const std::string& sceneName, int buildIndex);
  void UpdateIndicators();
};

}  // namespace nr
