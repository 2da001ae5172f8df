/*
 * Runs the main menu: Start fills in missing store keys, shows the saved state on the labels and
 * ends with the language pass, and the bound methods answer the buttons. The pref store holds what
 * lasts between starts. CollectLabels has to run before any label is written, because
 * OnDropDownChanged goes back to its copies when the language changes. Both video buttons go
 * through RequestVideo, which calls the reward only for a completed video. Leaving a panel, by
 * Escape or by a rating answer, brings levelChoise back.
 */
#include "menus/mainlv.h"

#include "level/HubWidgets.h"
#include "menus/Language.h"
#include "menus/LevelChoiseCanvas.h"
#include "menus/MainMenuTable.h"
#include "menus/SceneLoad.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Saturating.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/services/Advertising.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "progress/PrefDefaults.h"

namespace nr {

using hub::Show;

namespace {

// A reference that is not set counts as hidden, so BackOutOfPanel passes over panels the scene
// does not have.
bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }

void PlaySound(const Ref<AudioSource>& source) {
  if (AudioSource* s = source.get()) s->Play();
}

// A switch label in the three languages with the size change of each.
struct SwitchLabel {
  // Indexed by the language number, so the entries must stay in the order English, Russian,
  // German.
  const char* text[lang::kCount];
  // Taken off the font size, not added: a 2 turns size 30 into 28.
  int shrink[lang::kCount];
};

constexpr SwitchLabel kMusicOn{{"Music : On", "Музыка: вкл", "Musik: An"}, {0, 2, 2}};
constexpr SwitchLabel kMusicOff{{"Music : Off", "Музыка: выкл", "Musik: Aus"}, {0, 2, 0}};
constexpr SwitchLabel kGodOn{{"God Mode : On", "Режим бог: вкл", "Gott Modus: An"}, {0, 2, 2}};
constexpr SwitchLabel kGodOff{{"God Mode : Off", "Режим бог: выкл", "Gott Modus: Aus"}, {0, 2, 0}};
constexpr SwitchLabel kAdsOn{{"Ads : On", "Реклама: вкл", "Werbung: An"}, {0, 0, 0}};
constexpr SwitchLabel kAdsOff{{"Ads : Off", "Реклама: выкл", "Werbung: Aus"}, {0, 0, 0}};

// With `resize` the shrink comes off the current size, so it may be asked for only once after the
// size was authored or restored. A language outside the table leaves the label untouched.
void ShowSwitch(const Ref<Text>& label, const SwitchLabel& l, int language, bool resize) {
  Text* text = label.get();
  if (!text || language < 0 || language >= lang::kCount) return;
  text->text = l.text[language];
  if (resize) text->fontSize -= l.shrink[language];
}

}  // namespace

void mainlv::Reflect(TypeBuilder<mainlv>& t) {
  t.Field("lang", &mainlv::lang)
      .Field("myNewFont", &mainlv::myNewFont)
      .Field("labels", &mainlv::labels)
      .Field("labels2", &mainlv::labels2)
      .Field("fonts", &mainlv::fonts)
      .Field("Catalo", &mainlv::Catalo)
      .Field("Upgrade", &mainlv::Upgrade)
      .Field("Shop1", &mainlv::Shop1)
      .Field("Shop2", &mainlv::Shop2)
      .Field("RatePanel", &mainlv::RatePanel)
      .Field("Settings", &mainlv::Settings)
      .Field("LeaderBoard", &mainlv::LeaderBoard)
      .Field("levelChoise", &mainlv::levelChoise)
      .Field("loading", &mainlv::loading)
      .Field("clickLevel", &mainlv::clickLevel)
      .Field("clickLevelFalse", &mainlv::clickLevelFalse)
      .Field("clickPlay", &mainlv::clickPlay)
      .Field("clickNomal", &mainlv::clickNomal)
      .Field("clickBuy", &mainlv::clickBuy)
      .Field("clickWin", &mainlv::clickWin)
      .Field("themeMusic", &mainlv::themeMusic)
      .Field("hd", &mainlv::hd)
      .Field("addcoin", &mainlv::addcoin)
      .Field("activeGift", &mainlv::activeGift)
      .Field("videosHas", &mainlv::videosHas)
      .Field("FreeGift", &mainlv::FreeGift)
      .Field("coinText", &mainlv::coinText)
      .Field("dmText", &mainlv::dmText)
      .Field("musiconoff", &mainlv::musiconoff)
      .Field("godmodeonoff", &mainlv::godmodeonoff)
      .Field("gm", &mainlv::gm)
      .Field("rateCountDown", &mainlv::rateCountDown)
      .Field("adsonoff", &mainlv::adsonoff)
      .Field("noVideos", &mainlv::noVideos)
      .Field("notices", &mainlv::notices)
      .Field("languageDropdown", &mainlv::languageDropdown)
      .Field("storePage", &mainlv::storePage)
      .Field("privacyPolicy", &mainlv::privacyPolicy)
      .Method("ChangeLang", &mainlv::ChangeLang)
      .Method("OnDropDownChanged", &mainlv::OnDropDownChanged)
      .Method("ShowAd", &mainlv::ShowAd)
      .Method("ShowRewardAd", &mainlv::ShowRewardAd)
      .Method("CompleteMethod", &mainlv::CompleteMethod)
      .Method("ShowGiftAd", &mainlv::ShowGiftAd)
      .Method("ShowComplete", &mainlv::ShowComplete)
      .Method("lvLoad", &mainlv::lvLoad)
      .Method("loadbutt", &mainlv::loadbutt)
      .Method("ClickLevelSellect", &mainlv::ClickLevelSellect)
      .Method("ClickLevelSellectFalse", &mainlv::ClickLevelSellectFalse)
      .Method("ClickPlayButton", &mainlv::ClickPlayButton)
      .Method("ClickNomal", &mainlv::ClickNomal)
      .Method("ClickBuy", &mainlv::ClickBuy)
      .Method("ClickWin", &mainlv::ClickWin)
      .Method("RateOK", &mainlv::RateOK)
      .Method("RateNo", &mainlv::RateNo)
      .Method("RateLater", &mainlv::RateLater)
      .Method("GodModeOnOff", &mainlv::GodModeOnOff)
      .Method("MusicOnOff", &mainlv::MusicOnOff)
      .Method("AdsOnOff", &mainlv::AdsOnOff)
      .Method("Policy", &mainlv::Policy)
      .Method("QuitGame", &mainlv::QuitGame);
}

// ---- Start ------------------------------------------------------------------------------------

void mainlv::Start() {
  PrefStore& store = runtime().prefs();
  // Read this early because the switch labels below are written in `lang`, well before ChangeLang
  // reads it again.
  lang = store.GetInt("Language");
  activeGift = true;
  // Must come before the switch labels are written, or the copies would hold their translated
  // words and shrunken sizes instead of the authored ones.
  CollectLabels();
  if (!store.HasKey("UserName")) {
    // The name is drawn once; on later starts the key exists and the player keeps it.
    store.SetString("UserName", "Player" + std::to_string(runtime().random().Range(kUserNameMin, kUserNameEnd)));
    store.Save();
  }
  prefs::CreateInt(store, "GodMode", 0);
  // The string names the one in use and the int under that same name is set to 1, so the two keys
  // are written together.
  auto writeDisguise = [&store] {
    store.SetString("TransInUse", "bienhinh_goccay");
    store.SetInt("bienhinh_goccay", 1);
    store.Save();
  };
  auto writeCostume = [&store] {
    store.SetString("NinjaInUse", "NINJA1");
    store.SetInt("NINJA1", 1);
    store.Save();
  };
  // A store without AudioValue is taken as a first start and gets all the defaults, even over a
  // TransInUse or NinjaInUse that is already there.
  if (!store.HasKey("AudioValue")) {
    store.SetFloat("AudioValue", 1.0f);
    store.SetInt("MusicOn", 1);
    writeDisguise();
    writeCostume();
  }
  // For a store that has AudioValue but lacks one of these names: only the missing pair is
  // written.
  if (!store.HasKey("TransInUse")) writeDisguise();
  if (!store.HasKey("NinjaInUse")) writeCostume();
  if (store.GetInt("MusicOn") == 1) PlaySound(themeMusic);
  // The key marks that `hd` has been shown, so it opens by itself on one start only.
  if (!store.HasKey("G11")) {
    store.SetInt("G11", 1);
    Show(hd, true);
    store.Save();
  }
  const float volume = store.GetFloat("AudioValue");
  if (Audio* audio = runtime().GetService<Audio>()) audio->SetMasterVolume(volume);
  ShowMusicLabel(volume != 0, true);
  ShowGodModeLabel(store.GetInt("GodMode") == 1, true);
  ShowAdsLabel();
  // With `gm` set, the wallet is overwritten on every start, whatever was earned or spent before.
  if (gm) {
    store.SetInt("Coin", kDeveloperCoins);
    store.SetInt("DM", kDeveloperDiamonds);
    store.Save();
  }
  // Each start takes one off the count and the panel opens at zero: a stored 2 becomes 1 and
  // nothing shows, the next start makes it 0 and RatePanel takes the place of levelChoise. The
  // first start only stores the count.
  if (store.HasKey("RateCountDown")) {
    rateCountDown = store.GetInt("RateCountDown") - 1;
    store.SetInt("RateCountDown", rateCountDown);
    store.Save();
    if (rateCountDown <= 0) {
      Show(levelChoise, false);
      Show(RatePanel, true);
    }
  } else {
    store.SetInt("RateCountDown", kRateFirstCountDown);
    store.Save();
  }
  prefs::CreateInt(store, "Language", lang::kEnglish);
  // Set without a notification, so that a listener such as OnDropDownChanged does not run from
  // here; for English it would load this scene again, whose Start would do the same.
  if (Dropdown* dropdown = languageDropdown.get()) dropdown->SetValueWithoutNotify(lang);
  ChangeLang();
}

// Fills three lists that share one index: labels2[i] and fonts[i] are the authored text and size
// of labels[i]. Anything that reorders or drops entries must do so in all three.
void mainlv::CollectLabels() {
  std::vector<Text*> texts;
  Text::CollectAll(scene(), texts);
  labels.assign(texts.begin(), texts.end());
  labels2.clear();
  fonts.clear();
  for (Text* text : texts) {
    labels2.push_back(text->text);
    fonts.push_back(text->fontSize);
  }
}

// ---- Languages --------------------------------------------------------------------------------

void mainlv::ChangeLang() {
  // Works from the stored language, not from the caller's, so a new choice has to be in the store
  // before this is called. For English it returns early, as the authored texts are already right.
  lang = runtime().prefs().GetInt("Language");
  if (lang == lang::kRussian) myNewFont = runtime().resources().Get<Font>(lang::kRussianFont);
  else if (lang == lang::kGerman) myNewFont = runtime().resources().Get<Font>(lang::kGermanFont);
  else return;
  for (const Ref<Text>& ref : labels) {
    Text* text = ref.get();
    // A label may have been destroyed since CollectLabels ran.
    if (!text) continue;
    // Only texts still in the scene font are changed over; once a text has the new font, its name
    // no longer matches and a later pass does not shrink it again.
    if (text->font && text->font->name == lang::kSceneFont) {
      if (myNewFont) text->font = myNewFont;
      text->fontSize -= kSceneFontShrink;
    }
    MainMenuTable::Translate(*text, lang);
  }
}

// Puts the authored texts and sizes back first, because the table looks for the English wording
// and could not find it in a label that is already Russian or German.
void mainlv::OnDropDownChanged(int option) {
  for (size_t i = 0; i < labels.size(); ++i) {
    Text* text = labels[i].get();
    if (!text) continue;
    // A label that currently shows a language option keeps its words, so the dropdown still reads
    // as the player's choice.
    if (i < labels2.size() && !lang::IsOptionText(text->text)) text->text = labels2[i];
    // Without this the shrinks would add up: the "Music : On" label alone would go from 30 to 28
    // in Russian and on to 26 in German.
    if (i < fonts.size()) text->fontSize = fonts[i];
  }
  if (option < lang::kEnglish || option >= lang::kCount) return;
  PrefStore& store = runtime().prefs();
  // Saved before the scene load below, since the fresh scene's Start takes its language from the
  // store.
  store.SetInt("Language", option);
  store.Save();
  if (option == lang::kEnglish) {
    runtime().LoadScene(scene().name());  // only a fresh scene has the authored fonts again
    return;
  }
  // The switch labels were put back to their authored English; show their state in the new
  // language before the pass (which then leaves them alone).
  lang = option;
  // Resizing is right here because the sizes were restored just above.
  ShowMusicLabel(store.GetFloat("AudioValue") != 0, true);
  ShowGodModeLabel(store.GetInt("GodMode") == 1, true);
  ShowAdsLabel();
  ChangeLang();
}

// ---- Switches ---------------------------------------------------------------------------------

void mainlv::ShowMusicLabel(bool on, bool resize) { ShowSwitch(musiconoff, on ? kMusicOn : kMusicOff, lang, resize); }
void mainlv::ShowGodModeLabel(bool on, bool resize) {
  ShowSwitch(godmodeonoff, on ? kGodOn : kGodOff, lang, resize);
}

// Without an advertising service the label reads as on. No resize is asked for, and the shrinks of
// both ads labels are zero.
void mainlv::ShowAdsLabel() {
  const Advertising* ads = runtime().GetService<Advertising>();
  ShowSwitch(adsonoff, !ads || ads->enabled() ? kAdsOn : kAdsOff, lang, false);
}

// Flips the master volume between 0 and 1. MusicOn, which decides in Start whether the theme
// plays, is left alone, and the theme is not stopped, just silenced with everything else.
void mainlv::MusicOnOff() {
  PrefStore& store = runtime().prefs();
  const bool wasOn = store.GetFloat("AudioValue") != 0;
  // No resize on a toggle: the label had its shrink when the language was set, and a second one
  // would make it smaller with each press.
  ShowMusicLabel(!wasOn, false);
  const float volume = wasOn ? 0.0f : 1.0f;
  store.SetFloat("AudioValue", volume);
  store.Save();
  if (Audio* audio = runtime().GetService<Audio>()) audio->SetMasterVolume(volume);
}

void mainlv::GodModeOnOff() {
  PrefStore& store = runtime().prefs();
  const bool wasOn = store.GetInt("GodMode") != 0;
  ShowGodModeLabel(!wasOn, false);
  store.SetInt("GodMode", wasOn ? 0 : 1);
  store.Save();
}

// The service type is written ::nr::Settings because this class has a member called Settings, the
// panel.
void mainlv::AdsOnOff() {
  ::nr::Settings* settings = runtime().GetService<::nr::Settings>();
  const Advertising* ads = runtime().GetService<Advertising>();
  if (!settings || !ads) return;
  settings->Set("advertising.enabled", !ads->enabled());
  // A failed save is only logged; the value set above stands, and the label is drawn from what the
  // advertising service reports, not from the value asked for.
  if (!settings->Save()) runtime().LogError("cannot save the settings: " + settings->LastError());
  ShowAdsLabel();
}

// ---- Escape -----------------------------------------------------------------------------------

void mainlv::Update() {
  const Input* input = runtime().GetService<Input>();
  if (input && input->GetKeyDown("Escape")) BackOutOfPanel();
}

// Goes back one step per call and returns whether it did anything. With a notice over Shop1, the
// first call hides the notice, the second swaps Shop1 for levelChoise, the third swaps that for
// Settings, and a fourth returns to levelChoise.
bool mainlv::BackOutOfPanel() {
  // Notices are tried first and close without touching levelChoise, so the panel beneath stays
  // open.
  for (const Ref<GameObject>& notice : notices)
    if (Shown(notice)) {
      Show(notice, false);
      return true;
    }
  for (const Ref<GameObject>* panel : {&Catalo, &Upgrade, &Shop1, &Shop2, &RatePanel, &Settings, &LeaderBoard})
    if (Shown(*panel)) {
      Show(*panel, false);
      Show(levelChoise, true);
      return true;
    }
  if (Shown(levelChoise)) {
    Show(levelChoise, false);
    Show(Settings, true);
    return true;
  }
  return false;
}

// ---- Rating and links -------------------------------------------------------------------------

std::string mainlv::Link(const char* settingPath, const std::string& fallback) const {
  // The fallback is the link set on this component, used when there is no settings service or,
  // through GetString, no such setting.
  const ::nr::Settings* settings = runtime().GetService<::nr::Settings>();
  return settings ? settings->GetString(settingPath, fallback) : fallback;
}

// Start takes one off per run, so a positive count of n brings the panel back on the nth start
// from now.
void mainlv::AnswerRating(int nextCountDown) {
  PrefStore& store = runtime().prefs();
  store.SetInt("RateCountDown", nextCountDown);
  store.Save();
  Show(RatePanel, false);
  Show(levelChoise, true);
}

void mainlv::RateOK() {
  // The answer is saved before the store page opens, so it is kept even if the player does not
  // come back from there.
  AnswerRating(kRateAfterOk);
  if (UrlOpener* urls = runtime().GetService<UrlOpener>()) urls->Open(Link("links.storePage", storePage));
}

void mainlv::RateNo() { AnswerRating(kRateAfterNo); }
void mainlv::RateLater() { AnswerRating(kRateAfterLater); }

void mainlv::Policy() {
  if (UrlOpener* urls = runtime().GetService<UrlOpener>()) urls->Open(Link("links.privacyPolicy", privacyPolicy));
}

// ---- Advertisements and the gift ----------------------------------------------------------------

void mainlv::ShowAd() {
  if (Advertising* ads = runtime().GetService<Advertising>()) ads->RequestInterstitial();
}

// Asks for a rewarded video and calls `reward` on this menu if it was watched to the end. With
// advertising switched off the noVideos notice shows instead; with no service at all nothing
// happens.
void mainlv::RequestVideo(void (mainlv::*reward)()) {
  Advertising* ads = runtime().GetService<Advertising>();
  if (!ads) return;
  if (!ads->enabled()) {
    Show(noVideos, true);
    return;
  }
  Ref<mainlv> self(this);  // the answer may come after the menu is gone
  ads->RequestRewarded([self, reward](bool completed) {
    // The reference is looked up again when the answer comes; with the menu gone, no reward is
    // paid.
    if (mainlv* menu = self.get(); menu && completed) (menu->*reward)();
  });
}

void mainlv::ShowRewardAd() { RequestVideo(&mainlv::VideoWatched); }
// RequestVideo takes a method without arguments, so this one stands in for CompleteMethod and its
// bool.
void mainlv::VideoWatched() { CompleteMethod(true); }

void mainlv::CompleteMethod(bool completed) {
  if (!completed) return;
  PrefStore& store = runtime().prefs();
  // SaturatingAdd stops at the largest int, so a full wallet stays full instead of wrapping round
  // to a negative sum.
  store.SetInt("DM", SaturatingAdd(store.GetInt("DM"), kVideoDiamonds));
  store.SetInt("Coin", SaturatingAdd(store.GetInt("Coin"), kVideoCoins));
  store.Save();
  // The board and the wallet texts are refreshed only after the new sums are in the store, since
  // ShowWallet reads them from there.
  if (LevelChoiseCanvas* board = LevelChoiseCanvas::lcc.get()) board->SetProperties();
  ShowWallet();
}

void mainlv::ShowGiftAd() { RequestVideo(&mainlv::ShowComplete); }

// Pays the gift, and is also bound by name: called directly, it pays without a video, so a button
// that should play one has to call ShowGiftAd.
void mainlv::ShowComplete() {
  PrefStore& store = runtime().prefs();
  store.SetInt("Coin", SaturatingAdd(store.GetInt("Coin"), kGiftCoins));
  store.SetInt("DM", SaturatingAdd(store.GetInt("DM"), kGiftDiamonds));
  ShowWallet();
  store.Save();
  --videosHas;
  Show(addcoin, true);
  if (LevelChoiseCanvas* board = LevelChoiseCanvas::lcc.get()) board->SetProperties();
}

void mainlv::ShowWallet() {
  const PrefStore& store = runtime().prefs();
  hub::SetText(coinText, std::to_string(store.GetInt("Coin")));
  hub::SetText(dmText, std::to_string(store.GetInt("DM")));
}

// ---- Scene loads, sounds, quitting ------------------------------------------------------------

void mainlv::lvLoad(std::string sceneName) { menu::LoadBehind(runtime(), loading, sceneName); }
// This load goes by build index, so the scene name is left empty.
void mainlv::loadbutt() { menu::LoadBehind(runtime(), loading, {}, kButtonsEditorIndex); }

void mainlv::ClickLevelSellect() { PlaySound(clickLevel); }
void mainlv::ClickLevelSellectFalse() { PlaySound(clickLevelFalse); }
void mainlv::ClickPlayButton() { PlaySound(clickPlay); }
void mainlv::ClickNomal() { PlaySound(clickNomal); }
void mainlv::ClickBuy() { PlaySound(clickBuy); }
void mainlv::ClickWin() { PlaySound(clickWin); }

void mainlv::QuitGame() {
  // Written out first, so that values set but not yet saved outlast the program.
  runtime().prefs().Save();
  runtime().Quit();
}

}  // namespace nr
