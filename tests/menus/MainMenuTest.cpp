// The main menu's start sequence, its switches, Escape, the rating prompt, the links and the
// advertisement and gift buttons.
#include "MenuFixture.h"
#include "menus/LevelChoiseCanvas.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/services/Advertising.h"
#include "platform/services/Settings.h"

namespace nr::test {
namespace {

// Drives the main menu scene through clicks and simulated keys, then checks the stored keys, the
// visible panels and the event log. A test shapes the store or the settings first and loads the
// scene after, because the menu takes its volume, labels and countdown from them as it starts. The
// log is never cleared here, so url, error and sound checks cover everything since the test began.
// Volume() asks the audio service instead of the store, so the two can be compared. Escape()
// spends one frame on the press and one on the release, so that two calls in a row count as two
// presses.
class MainMenuTest : public MenuFixture {
 protected:
  float Volume() { return rt().GetService<Audio>()->masterVolume(); }
  void Escape() {
    KeyDown("Escape");
    Frames(1);
    KeyUp("Escape");
    Frames(1);
  }
};

TEST_F(MainMenuTest, TheFirstStartCreatesTheKeysShowsTheGuideOnceAndPlaysTheTheme) {
  OpenMenu();
  const PrefStore& p = prefs();
  const std::string name = p.GetString("UserName");
  ASSERT_EQ(name.rfind("Player", 0), 0u);
  // Drops the six letters of "Player" and reads the rest: "Player48213" gives 48213. The upper
  // bound is exclusive, so 9999998 is the largest number accepted.
  const long number = std::stol(name.substr(6));
  EXPECT_GE(number, 10000);
  EXPECT_LT(number, 9999999);
  // The fallback of -1 differs from the expected 0, so a key that was never created fails here
  // instead of passing as "off".
  EXPECT_EQ(p.GetInt("GodMode", -1), 0);
  EXPECT_EQ(p.GetString("NinjaInUse"), "NINJA1");
  EXPECT_EQ(p.GetInt("NINJA1"), 1);
  EXPECT_EQ(p.GetString("TransInUse"), "bienhinh_goccay");
  EXPECT_EQ(p.GetInt("bienhinh_goccay"), 1);
  EXPECT_EQ(p.GetInt("RateCountDown"), 3);
  EXPECT_EQ(p.GetInt("G11"), 1);
  EXPECT_TRUE(Shown("Canvas/Guide"));
  EXPECT_EQ(Sounds("Theme"), 1u);
  EXPECT_EQ(TextAt("Canvas/Settings/Box/Music/Label"), "Music : On");
  EXPECT_EQ(TextAt("Canvas/Settings/Box/GodMode/Label"), "God Mode : Off");

  // A second start on the same store. p refers to the live store, so the name check below would
  // notice a newly drawn name.
  OpenMenu();
  EXPECT_FALSE(Shown("Canvas/Guide")) << "the guide is shown once";
  EXPECT_EQ(p.GetString("UserName"), name);
}

// The countdown drops by one per start: 3 is left by the first start and 0 by the fourth, which is
// when the panel opens in place of the board.
TEST_F(MainMenuTest, TheRatingPanelOpensOnTheFourthStartAndEachAnswerSetsTheNextCountDown) {
  struct Case {
    const char* button;
    int next;
    bool opensStore;
  };
  for (const Case c : {Case{"Later", 10, false}, Case{"No", 30, false}, Case{"Ok", 100, true}}) {
    // An empty store makes the next OpenMenu() a first start again, so each answer is tried from a
    // full countdown.
    prefs().DeleteAll();
    for (int start = 1; start <= 3; ++start) {
      OpenMenu();
      EXPECT_FALSE(Shown("Canvas/RatePanel")) << "start " << start;
    }
    OpenMenu();
    EXPECT_EQ(prefs().GetInt("RateCountDown"), 0);
    ASSERT_TRUE(Shown("Canvas/RatePanel"));
    EXPECT_FALSE(Shown("Canvas/LevelBoard"));
    // The log keeps addresses from earlier rounds, so a newly opened one shows only as a
    // difference from this value. Opening the same address twice would compare equal, which is why
    // just one case opens the store.
    const std::string before = LastUrl();
    Click(std::string("Canvas/RatePanel/Box/") + c.button);
    EXPECT_EQ(prefs().GetInt("RateCountDown"), c.next) << c.button;
    EXPECT_EQ(LastUrl() != before, c.opensStore) << c.button;
    EXPECT_TRUE(Shown("Canvas/LevelBoard"));
  }
  EXPECT_EQ(LastUrl(), "market://details?id=com.nightraven.game");
}

TEST_F(MainMenuTest, AnUnansweredPromptReturnsOnEveryStart) {
  Returning();
  // Must follow Returning(), which stores 50. From 1 the two starts give 0 and then -1, and the
  // panel shows both times, so being due means zero or below and not exactly zero.
  prefs().SetInt("RateCountDown", 1);
  OpenMenu();
  EXPECT_TRUE(Shown("Canvas/RatePanel"));
  OpenMenu();
  EXPECT_EQ(prefs().GetInt("RateCountDown"), -1);
  EXPECT_TRUE(Shown("Canvas/RatePanel"));
}

TEST_F(MainMenuTest, TheMusicSwitchSetsTheWholeVolumeToExactlyZeroOrOne) {
  Returning();
  // A value strictly between the two ends shows that the switch does not bring back the old
  // volume: 0.4 goes to 0 and then to 1.
  prefs().SetFloat("AudioValue", 0.4f);
  OpenMenu();
  EXPECT_FLOAT_EQ(Volume(), 0.4f);
  Click("Canvas/LevelBoard/SettingsButton");
  Click("Canvas/Settings/Box/Music");
  EXPECT_FLOAT_EQ(prefs().GetFloat("AudioValue"), 0.0f);
  EXPECT_FLOAT_EQ(Volume(), 0.0f);
  EXPECT_EQ(TextAt("Canvas/Settings/Box/Music/Label"), "Music : Off");
  Click("Canvas/Settings/Box/Music");
  EXPECT_FLOAT_EQ(prefs().GetFloat("AudioValue"), 1.0f);
  EXPECT_FLOAT_EQ(Volume(), 1.0f);
  EXPECT_EQ(prefs().GetInt("MusicOn"), 1) << "the theme switch of the levels is not touched";
}

TEST_F(MainMenuTest, TheGodModeSwitchWritesTheKeyTheLevelsRead) {
  Returning();
  OpenMenu();
  Click("Canvas/LevelBoard/SettingsButton");
  Click("Canvas/Settings/Box/GodMode");
  EXPECT_EQ(prefs().GetInt("GodMode"), 1);
  EXPECT_EQ(TextAt("Canvas/Settings/Box/GodMode/Label"), "God Mode : On");
  // Loading the scene again builds new labels, so "On" can come only from the stored key.
  OpenMenu();
  EXPECT_EQ(TextAt("Canvas/Settings/Box/GodMode/Label"), "God Mode : On");
  Click("Canvas/LevelBoard/SettingsButton");
  Click("Canvas/Settings/Box/GodMode");
  EXPECT_EQ(prefs().GetInt("GodMode"), 0);
}

TEST_F(MainMenuTest, TheAdvertisingSwitchIsASettingThatSkipsInterstitialsAndRefusesVideos) {
  Returning();
  OpenMenu();
  EXPECT_EQ(TextAt("Canvas/Settings/Box/Ads/Label"), "Ads : On");
  Click("Canvas/LevelBoard/SettingsButton");
  Click("Canvas/Settings/Box/Ads");
  // The fallback is the opposite of the expected value, here and in the last check, so a setting
  // that was never written cannot pass.
  EXPECT_FALSE(game.settings().GetBool("advertising.enabled", true));
  EXPECT_EQ(TextAt("Canvas/Settings/Box/Ads/Label"), "Ads : Off");
  // With the setting off the call still leaves an "ad" event, whose answer is "skipped"; that is
  // what is counted here.
  menu()->ShowAd();
  EXPECT_EQ(Count("ad", "answer", "skipped"), 1u);
  Click("Canvas/Settings/Box/Back");
  Click("Canvas/LevelBoard/Video");
  EXPECT_TRUE(Shown("Canvas/NoVideos"));
  EXPECT_FALSE(game.ads().rewardedPending());
  Click("Canvas/LevelBoard/SettingsButton");
  Click("Canvas/Settings/Box/Ads");
  EXPECT_TRUE(game.settings().GetBool("advertising.enabled", false));
}

TEST_F(MainMenuTest, AWatchedVideoGrantsTenOfEachAndAClosedOneNothing) {
  Returning();
  prefs().SetInt("Coin", 5);
  OpenMenu();
  Click("Canvas/LevelBoard/Video");
  // A clicked video waits for its answer: false stands for closed early, true for watched to the
  // end. The answer uses up the request, so the button is clicked again before the second one.
  game.ads().Answer(false);
  EXPECT_EQ(prefs().GetInt("Coin"), 5);
  Click("Canvas/LevelBoard/Video");
  game.ads().Answer(true);
  EXPECT_EQ(prefs().GetInt("Coin"), 15);
  EXPECT_EQ(prefs().GetInt("DM"), 10);
  EXPECT_EQ(TextAt("Canvas/LevelBoard/Wallet/CoinText"), "15") << "the board's counters are refreshed";
}

TEST_F(MainMenuTest, TheGiftAfterAWatchedVideoAddsAThousandCoinsAndAHundredDiamonds) {
  Returning();
  OpenMenu();
  Click("Canvas/LevelBoard/Gift");
  game.ads().Answer(true);
  // Returning() stores neither currency, so the totals are the gift itself.
  EXPECT_EQ(prefs().GetInt("Coin"), 1000);
  EXPECT_EQ(prefs().GetInt("DM"), 100);
  EXPECT_TRUE(Shown("Canvas/AddCoin"));
  EXPECT_EQ(menu()->videosHas, 2);
}

TEST_F(MainMenuTest, TheDeveloperFlagFillsTheWallet) {
  Returning();
  // LoadScene() runs no frame, unlike OpenMenu(), so the flag is already up when the menu's first
  // frame comes.
  LoadScene("Select");
  menu()->gm = true;
  Frames(1);
  EXPECT_EQ(prefs().GetInt("Coin"), 100000);
  EXPECT_EQ(prefs().GetInt("DM"), 10000);
}

// One press moves one step: the catalogue closes to the board, and from the board the settings
// open. Escape alone therefore never leaves the menu in this walk.
TEST_F(MainMenuTest, EscapeClosesTheOpenPanelOrOpensTheSettingsFromTheBoard) {
  Returning();
  OpenMenu();
  Click("Canvas/LevelBoard/Dojo");
  EXPECT_TRUE(Shown("Canvas/Catalo"));
  Escape();
  EXPECT_FALSE(Shown("Canvas/Catalo"));
  EXPECT_TRUE(Shown("Canvas/LevelBoard"));
  Escape();
  EXPECT_TRUE(Shown("Canvas/Settings"));
  EXPECT_FALSE(Shown("Canvas/LevelBoard"));
  // The prompt lies over the settings, so two presses are needed from here: the first removes the
  // prompt only, the second returns from the settings to the board.
  Click("Canvas/Settings/Box/Quit");
  Escape();
  EXPECT_FALSE(Shown("Canvas/QuitPrompt")) << "a notice goes first";
  EXPECT_TRUE(Shown("Canvas/Settings"));
  Escape();
  EXPECT_TRUE(Shown("Canvas/LevelBoard"));
}

TEST_F(MainMenuTest, TheLinksOpenTheAddressesOfTheSettingsAndRefuseOtherSchemes) {
  Returning();
  // Replaced before the menu loads. One link has a web address and the other a file address, so
  // the same run shows both an accepted and a refused scheme.
  game.SetSettings(Settings::FromJson({{"links", {{"privacyPolicy", "https://example.org/privacy"},
                                                  {"storePage", "file:///etc/passwd"}}}}));
  OpenMenu();
  Click("Canvas/LevelBoard/SettingsButton");
  Click("Canvas/Settings/Box/Policy");
  EXPECT_EQ(LastUrl(), "https://example.org/privacy");
  // Called directly because the rating panel is not on show for a returning player. The refusal
  // adds one error and no url event, so the last address is still the policy's.
  menu()->RateOK();
  EXPECT_EQ(LastUrl(), "https://example.org/privacy") << "a local file is not opened";
  EXPECT_EQ(Errors(), 1u);
}

TEST_F(MainMenuTest, QuittingSavesAndEndsTheRun) {
  Returning();
  OpenMenu();
  Click("Canvas/LevelBoard/SettingsButton");
  Click("Canvas/Settings/Box/Quit");
  EXPECT_TRUE(Shown("Canvas/QuitPrompt"));
  // The button in the settings only asks; the request to end the run is made by the prompt's Ok.
  EXPECT_FALSE(rt().quitRequested());
  Click("Canvas/QuitPrompt/Box/Ok");
  EXPECT_TRUE(rt().quitRequested());
}

TEST_F(MainMenuTest, TheButtonsEditorEntryLoadsItsBuildIndexAndAMissingOneLeavesTheMenuUsable) {
  Returning();
  OpenMenu();
  Click("Canvas/LevelBoard/SettingsButton");
  Click("Canvas/Settings/Box/Editor");
  // Which half of the test runs depends on the build list. With the entry present, the loading
  // cover shows at once and the scene changes in the next frame; without it, one error is logged,
  // the menu stays and the cover must not be left over the buttons.
  if (rt().buildList().ByIndex(mainlv::kButtonsEditorIndex)) {
    EXPECT_TRUE(Shown("Canvas/Loading"));
    Frames(1);
    EXPECT_EQ(scene().buildIndex(), mainlv::kButtonsEditorIndex);
    return;
  }
  Frames(1);
  EXPECT_EQ(scene().name(), "Select");
  EXPECT_EQ(Errors(), 1u);
  EXPECT_FALSE(Shown("Canvas/Loading"));
}

}  // namespace
}  // namespace nr::test
