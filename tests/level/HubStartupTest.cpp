// The hub's start-up on Truc1: the keys of a fresh install, the level tune cycle, the music switch,
// the HUD and the panels, and the opening fade.
#include "HubFixture.h"
#include "platform/audio/AudioSource.h"

namespace nr::test {

// Starts the level with chosen prefs and checks what the hub's start-up leaves behind: stored
// keys, sound events, label texts and which objects are active. Prefs go in through the callback
// of Start, which runs before the scene loads, and Start returns after the first frame, while the
// opening fade is still on. Tests about the end of the fade then let kFadeSeconds pass. Loops call
// Start again for each case, so each pass reloads the level.
class HubStartupTest : public HubFixture {};

TEST_F(HubStartupTest, AFreshInstallCreatesEveryKeyWithItsDefault) {
  Start();
  struct IntKey {
    const char* key;
    int value;
  };
  // Theme is already 1 because the first start plays tune 0 and stores the number of the next one.
  for (const IntKey& k : {IntKey{"Language", 0}, IntKey{"Truc1Scroll", 0}, IntKey{"Coin", 0}, IntKey{"DM", 0},
                          IntKey{"Chet", 0}, IntKey{"MusicOn", 1}, IntKey{"DashLevel", 0}, IntKey{"FiLevel", 0},
                          IntKey{"HPLevel", 0}, IntKey{"TransLevel", 0}, IntKey{"Theme", 1}}) {
    EXPECT_TRUE(prefs().HasKey(k.key)) << k.key;
    // The fallback of -99 keeps a missing key from passing as a default of 0.
    EXPECT_EQ(prefs().GetInt(k.key, -99), k.value) << k.key;
  }
  EXPECT_TRUE(prefs().HasKey("AudioValue"));
  EXPECT_FLOAT_EQ(prefs().GetFloat("AudioValue", -1), 1.0f);
  EXPECT_EQ(LastClip("ThemeMusic"), "music/truc_theme_0");
  EXPECT_EQ(hub->scrollKey, "Truc1Scroll");
  EXPECT_EQ(hub->nextLevel, "Truc2");
  EXPECT_EQ(rt().events().Count("error"), 0u);
}

TEST_F(HubStartupTest, TheTuneCycleFollowsTheStoredTheme) {
  struct Case {
    int stored, tune, left;
  };
  // Tunes 0 to 3 play in turn, and 3 leads back to 0. A number outside that range restarts the
  // cycle instead of wrapping: 9 plays tune 0, where a remainder would give 1.
  for (const Case c : {Case{0, 0, 1}, Case{2, 2, 3}, Case{3, 3, 0}, Case{9, 0, 1}, Case{-4, 0, 1}}) {
    SCOPED_TRACE(c.stored);
    Start([&](PrefStore& p) { p.SetInt("Theme", c.stored); });
    EXPECT_EQ(LastClip("ThemeMusic"), "music/truc_theme_" + std::to_string(c.tune));
    EXPECT_EQ(prefs().GetInt("Theme"), c.left);
  }
}

TEST_F(HubStartupTest, MusicSwitchedOffStaysSilentWithTheOffLabelInEachLanguage) {
  struct Case {
    int language;
    const char* label;
  };
  for (const Case c : {Case{0, "Off"}, Case{1, "Выкл"}, Case{2, "Aus"}}) {
    SCOPED_TRACE(c.language);
    // Sounds counts the whole event log, so silence is measured as no increase over this count
    // rather than as zero.
    const size_t before = Sounds("ThemeMusic");
    Start([&](PrefStore& p) {
      p.SetInt("MusicOn", 0);
      p.SetInt("Language", c.language);
    });
    EXPECT_FALSE(hub->musicOn);
    EXPECT_EQ(TextAt("Canvas/SettingCanvas/Box/MusicButton/Label"), c.label);
    EXPECT_FALSE(Get<AudioSource>("MainEventLog/ThemeMusic")->isPlaying());
    EXPECT_EQ(Sounds("ThemeMusic"), before);
  }
}

TEST_F(HubStartupTest, TheHudShowsTheWalletAndLivesAndThePanelsStartHidden) {
  Start([](PrefStore& p) {
    p.SetInt("Coin", 1234);
    p.SetInt("DM", 56);
    p.SetInt("DashLevel", 0);
    p.SetInt("HPLevel", 3);
  });
  EXPECT_EQ(TextAt("Canvas/HUD/Coins/CoinText"), "1234");
  EXPECT_EQ(TextAt("Canvas/HUD/Diamonds/DMText"), "56");
  EXPECT_EQ(TextAt("Canvas/HUD/Scrolls/ScrollText"), "x 0");
  EXPECT_EQ(TextAt("Canvas/HUD/Lives/Life_bar"), "x  5");
  for (const char* panel : {"PauseCanvas", "SettingCanvas", "HoiSinhCanvas", "NoMoneyCanvas", "NoVideosCanvas",
                            "GameOverCamvas", "FinishCavas", "LoadingPanel", "PlayButton/Trans2/CoolDown",
                            "PlayButton/CheckGauge/Fill1"}) {
    // Stops the test on a wrong path before the next line uses the pointer.
    ASSERT_TRUE(Find(std::string("Canvas/") + panel)) << panel;
    EXPECT_FALSE(Find(std::string("Canvas/") + panel)->activeInHierarchy()) << panel;
  }
  // Asks for the object's own flag because its parent PlayButton is still hidden by the opening
  // fade, which would make activeInHierarchy false.
  EXPECT_TRUE(Find("Canvas/PlayButton/Skill/Check")->activeSelf()) << "the level offers the checkpoint";
}

TEST_F(HubStartupTest, TheControlsHideDuringTheOpeningFadeAndComeBackAtItsEnd) {
  Start();
  EXPECT_FALSE(Find("Canvas/PlayButton")->activeSelf());
  EXPECT_TRUE(Find("Canvas/BlackScene")->activeSelf());
  EXPECT_TRUE(hero()->Btn_Right_bool) << "the hero walks in";
  // The extra tenth of a second makes sure the end of the fade has been handled.
  Seconds(MainEventsLog::kFadeSeconds + 0.1);
  EXPECT_TRUE(Find("Canvas/PlayButton")->activeSelf());
  EXPECT_FALSE(Find("Canvas/BlackScene")->activeSelf());
  EXPECT_FALSE(hero()->Btn_Right_bool);
  // Once the walk-in is over, the place where he stands is his active checkpoint.
  EXPECT_EQ(hero()->ActiveCheckpoint, hero()->transform().position());
}

TEST_F(HubStartupTest, AnArrowKeyHeldThroughTheWalkInRunsHimWhenTheControlsComeBack) {
  for (const char* key : {"Right", "a"}) {
    SCOPED_TRACE(key);
    Start();
    // The press comes while the controls are hidden, so the held key has to be picked up when they
    // return. For "a", the walk-in's own right flag must also give way to left.
    KeyDown(key);
    Seconds(MainEventsLog::kFadeSeconds + 0.1);
    const bool right = std::string(key) == "Right";
    EXPECT_EQ(hero()->Btn_Right_bool, right);
    EXPECT_EQ(hero()->Btn_Left_bool, !right);
    KeyUp(key);
    Frames(2);
    EXPECT_FALSE(hero()->Btn_Right_bool || hero()->Btn_Left_bool);
  }
}

}  // namespace nr::test
