#pragma once
// The main menu controller of the scene "Select": its start sequence (the first-start defaults, the
// guide shown once, the music, the switch labels, the rating countdown, the translation pass), the
// settings switches (music, god mode, advertising), the language drop-down, Escape backing out of
// panels, the rating answers, the store and privacy-policy links, the advertisement and gift
// buttons, scene loads behind the loading screen, the click sounds that the board and the shops
// ask for, and quitting.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace nr {

class AudioSource;
class Dropdown;
class Font;
class Text;

class mainlv : public Component {
  NR_COMPONENT(mainlv, Component)

 public:
  static void Reflect(TypeBuilder<mainlv>& t);

  static constexpr int kRateFirstCountDown = 3;
  static constexpr int kRateAfterOk = 100, kRateAfterNo = 30, kRateAfterLater = 10;
  static constexpr int kVideoCoins = 10, kVideoDiamonds = 10;
  static constexpr int kGiftCoins = 1000, kGiftDiamonds = 100;
  static constexpr int kDeveloperCoins = 100000, kDeveloperDiamonds = 10000;
  static constexpr int kUserNameMin = 10000, kUserNameEnd = 9999999;
  static constexpr int kSceneFontShrink = 7;
  static constexpr int kSwitchLabelShrink = 2;
  static constexpr int kButtonsEditorIndex = 60;

  int lang = 0;
  Font* myNewFont = nullptr;
  std::vector<Ref<Text>> labels;
  std::vector<std::string> labels2;
  std::vector<int> fonts;
  Ref<GameObject> Catalo, Upgrade, Shop1, Shop2;
  Ref<GameObject> RatePanel, Settings, LeaderBoard;
  Ref<GameObject> levelChoise;
  Ref<GameObject> loading;
  Ref<AudioSource> clickLevel, clickLevelFalse, clickPlay, clickNomal, clickBuy, clickWin;
  Ref<AudioSource> themeMusic;
  Ref<GameObject> hd;
  Ref<GameObject> addcoin;
  bool activeGift = false;
  int videosHas = 0;
  Ref<GameObject> FreeGift;
  Ref<Text> coinText, dmText;
  Ref<Text> musiconoff, godmodeonoff;
  bool gm = false;
  int rateCountDown = 0;
  // The advertising switch's label, the notice for a video that is not available, and the small
  // panels (guide, notices, quit prompt) that Escape closes before any other.
  Ref<Text> adsonoff;
  Ref<GameObject> noVideos;
  std::vector<Ref<GameObject>> notices;
  Ref<Dropdown> languageDropdown;
  // The addresses the links open when the settings name none ("links.storePage",
  // "links.privacyPolicy").
  std::string storePage;
  std::string privacyPolicy;

  void Start() override;
  void Update() override;

  void ChangeLang();
  void OnDropDownChanged(int option);
  void ShowAd();
  void ShowRewardAd();
  void CompleteMethod(bool completed);
  void ShowGiftAd();
  void ShowComplete();
  void lvLoad(std::string sceneName);
  void loadbutt();
  void ClickLevelSellect();
  void ClickLevelSellectFalse();
  void ClickPlayButton();
  void ClickNomal();
  void ClickBuy();
  void ClickWin();
  void RateOK();
  void RateNo();
  void RateLater();
  void GodModeOnOff();
  void MusicOnOff();
  void AdsOnOff();
  void Policy();
  void QuitGame();

  // The address a link opens: the setting at `settingPath`, else `fallback`.
  std::string Link(const char* settingPath, const std::string& fallback) const;

 private:
  void CollectLabels();
  void ShowMusicLabel(bool on, bool resize);
  void ShowGodModeLabel(bool on, bool resize);
  void ShowAdsLabel();
  void ShowWallet();
  void AnswerRating(int nextCountDown);
  bool BackOutOfPanel();
  // A rewarded video whose completion runs `reward`; with advertising off, the notice instead.
  void RequestVideo(void (mainlv::*reward)());
  void VideoWatched();
};

}  // namespace nr
