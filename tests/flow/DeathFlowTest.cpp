// A death through the hub: the lives counter, the death cries, the wallet saved at every death, the
// revive board with its one paid rescue, the game-over board and the skill indicators.
#include "FlowFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace nr::test {

namespace {
// Checks the hub's side of a death by calling its methods directly instead of killing the hero in
// play. PlayerDied does the immediate work on lives, death count, wallet, cry and skill
// indicators; once HetMang has followed it on the last life, a board opens after a delay. Which
// board depends on hoisinhchua, which the coin rescue sets and a watched video leaves false.
// Either rescue brings Life to 2, so tests can lose the last life again and see which board comes
// next.
constexpr const char* kRevive = "Canvas/HoiSinhCanvas";
constexpr const char* kGameOver = "Canvas/GameOverCamvas";
constexpr const char* kNoMoney = "Canvas/NoMoneyCanvas";
constexpr const char* kNoVideo = "Canvas/NoVideosCanvas";
constexpr const char* kLives = "Canvas/HUD/Lives/Life_bar";
}  // namespace

class DeathFlowTest : public FlowFixture {
 protected:
  void SetUp() override { Start(); }
  // The hero loses his last life and the hub is told, as the hero does 1 s after the death.
  void LoseLastLife() {
    // Forced to 1 so that PlayerDied brings it to 0 whatever the count was, which lets a test call
    // this again after a rescue has set Life to 2.
    hub->Life = 1;
    hub->PlayerDied("Xien");
    hub->HetMang();
  }
};

TEST_F(DeathFlowTest, TheLastLifeLostOpensTheReviveBoardAfterSevenTenthsWithTheJingle) {
  const size_t jingles = Sounds("Event");
  LoseLastLife();
  EXPECT_EQ(hub->Life, 0);
  EXPECT_EQ(TextAt(kLives), "x  0");
  EXPECT_EQ(Sounds("Event"), jingles + 1);
  EXPECT_EQ(LastClip("Event"), "ui/no_lives");
  // The two waits bracket the 0.7 s delay: nothing is shown at 0.65 s and the board is up at 0.75
  // s.
  Seconds(0.65);
  EXPECT_FALSE(Shown(kRevive));
  Seconds(0.1);
  EXPECT_TRUE(Shown(kRevive));
  EXPECT_FALSE(Shown(kGameOver));
  EXPECT_EQ(TextAt("Canvas/HoiSinhCanvas/Box/mangchet"), "You have died 1 times");
}

TEST_F(DeathFlowTest, LivesNeverGoBelowZeroAndTheCounterThenStays) {
  hub->Life = 0;
  // A marker text, because a counter rewritten from "x  0" to "x  0" would go unnoticed.
  Get<Text>(kLives)->text = "unchanged";
  hub->PlayerDied("");
  EXPECT_EQ(hub->Life, 0);
  EXPECT_EQ(TextAt(kLives), "unchanged");
}

TEST_F(DeathFlowTest, EveryDeathCountsAndSavesTheWallet) {
  hub->coin = 1234;
  hub->dM = 7;
  hub->Life = 5;
  hub->PlayerDied("");
  EXPECT_EQ(prefs().GetInt("Chet"), 1);
  EXPECT_EQ(prefs().GetInt("Coin"), 1234);
  EXPECT_EQ(prefs().GetInt("DM"), 7);
  EXPECT_TRUE(hub->dieing);
  // dieing is still true from the first death, yet the second call counts in full: Life goes 5, 4,
  // 3, Chet reaches 2 and 1300 replaces the saved 1234.
  hub->coin = 1300;
  hub->PlayerDied("");
  EXPECT_EQ(prefs().GetInt("Chet"), 2);
  EXPECT_EQ(prefs().GetInt("Coin"), 1300);
  EXPECT_EQ(hub->Life, 3);
  EXPECT_EQ(TextAt(kLives), "x  3");
}

TEST_F(DeathFlowTest, TheDeathCryFollowsTheCause) {
  // Three causes have a cry family of their own; the other named causes here and the empty one
  // share voice/death.
  const struct {
    const char* cause;
    const char* family;
  } cases[] = {
      {"KillZone", "voice/death_fall"}, {"Doc", "voice/death_poison"}, {"Chay", "voice/death_fire"},
      {"Xien", "voice/death"},          {"BlackHole", "voice/death"},  {"", "voice/death"},
  };
  for (const auto& c : cases) {
    const size_t before = Sounds("Death");
    hub->PlayerDied(c.cause);
    EXPECT_EQ(Sounds("Death"), before + 1) << c.cause;
    EXPECT_EQ(LastClipFamily("Death"), c.family) << c.cause;
  }
}

TEST_F(DeathFlowTest, ADeathEmptiesEveryIndicatorBringsTheSkillsBackAndHidesTheGauge) {
  hub->fiGing = true;
  hub->FiGAdd = 0.5f;
  hub->BienHinh(true);
  hub->isDashFill = hub->isFiFill = hub->isFiFill2 = hub->isTransFill = hub->isTrans2Fill = true;
  const char* fills[] = {"Canvas/PlayButton/Skill/Dash/CoolDown", "Canvas/PlayButton/Skill/Fi/CoolDown",
                         "Canvas/PlayButton/Skill/Fi2/CoolDown", "Canvas/PlayButton/Trans/CoolDown",
                         "Canvas/PlayButton/Trans2/CoolDown"};
  // Partly filled first, so that the zeros checked later can only come from the death.
  for (const char* f : fills) Get<Image>(f)->SetFillAmount(0.6f);
  Find("Canvas/PlayButton/CheckGauge/Fill1")->SetActive(true);

  hub->PlayerDied("Trap");
  EXPECT_FALSE(hub->isDashFill || hub->isFiFill || hub->isFiFill2 || hub->isTransFill || hub->isTrans2Fill);
  for (const char* f : fills) EXPECT_FLOAT_EQ(Get<Image>(f)->fillAmount(), 0.0f) << f;
  EXPECT_TRUE(Find("Canvas/PlayButton/Skill")->activeSelf());
  // activeInHierarchy also counts a hidden parent, so this holds whether the indicator itself or
  // something above it was switched off.
  EXPECT_FALSE(Find("Canvas/PlayButton/Trans2/CoolDown")->activeInHierarchy());
  EXPECT_FALSE(Find("Canvas/PlayButton/CheckGauge/Fill1")->activeSelf());
  EXPECT_FALSE(hub->fiGing);
  EXPECT_FLOAT_EQ(hub->FiGAdd, 0.0f);
}

TEST_F(DeathFlowTest, TheCoinRescueNeedsThreeThousand) {
  // The price is 3000 and the limit is inclusive: 2999 is refused with the coins and Life
  // untouched, 3000 leaves 0, and 4500 leaves 1500.
  const struct {
    int coins;
    bool notice;
    int coinsAfter;
    int livesAfter;
  } cases[] = {{2999, true, 2999, 0}, {3000, false, 0, 2}, {4500, false, 1500, 2}};
  for (const auto& c : cases) {
    // A paid case leaves hoisinhchua set, which would bring the game-over board instead of the
    // revive board in the next case, so each case starts anew.
    Start();
    hub->coin = c.coins;
    LoseLastLife();
    Seconds(0.8);
    ASSERT_TRUE(Shown(kRevive));
    const size_t clicks = Sounds("Click");
    hub->live3000();
    EXPECT_EQ(Sounds("Click"), clicks + 1) << c.coins;
    EXPECT_EQ(Shown(kNoMoney), c.notice) << c.coins;
    EXPECT_EQ(Shown(kRevive), c.notice) << c.coins;
    EXPECT_EQ(hub->coin, c.coinsAfter) << c.coins;
    EXPECT_EQ(hub->Life, c.livesAfter) << c.coins;
    EXPECT_EQ(hub->hoisinhchua, !c.notice) << c.coins;
    if (!c.notice) {
      EXPECT_EQ(TextAt("Canvas/HUD/Coins/CoinText"), std::to_string(c.coinsAfter)) << c.coins;
      // PlayerDied saved the wallet before the purchase, so live3000 has to save it again: 4500 is
      // stored at the death and 1500 after paying.
      EXPECT_EQ(prefs().GetInt("Coin"), c.coinsAfter) << c.coins;
      EXPECT_EQ(TextAt(kLives), "x  2") << c.coins;
    }
  }
}

TEST_F(DeathFlowTest, AfterTheCoinRescueTheNextLossIsGameOverAfterOneSecond) {
  hub->coin = 3000;
  LoseLastLife();
  Seconds(0.8);
  hub->live3000();
  ASSERT_EQ(hub->Life, 2);
  // An ordinary death in between, from 2 lives to 1, must not bring the paid rescue back.
  hub->PlayerDied("");
  LoseLastLife();
  EXPECT_EQ(LastClip("Event"), "ui/game_over");
  // Brackets the 1 s delay at 0.95 s and 1.05 s; the revive board would already have been up after
  // 0.7 s.
  Seconds(0.95);
  EXPECT_FALSE(Shown(kGameOver));
  Seconds(0.1);
  EXPECT_TRUE(Shown(kGameOver));
  EXPECT_FALSE(Shown(kRevive));
}

TEST_F(DeathFlowTest, AVideoWatchedToTheEndRescuesAndTheBoardIsOfferedAgain) {
  LoseLastLife();
  Seconds(0.8);
  hub->liveVideo();
  EXPECT_EQ(Ads("rewarded"), 1u);
  ASSERT_TRUE(game.ads().Answer(true));
  EXPECT_EQ(hub->Life, 2);
  EXPECT_FALSE(Shown(kRevive));
  // The video does not use up the paid rescue, which is why the next last life brings the revive
  // board and its jingle again.
  EXPECT_FALSE(hub->hoisinhchua);

  LoseLastLife();
  EXPECT_EQ(LastClip("Event"), "ui/no_lives");
  Seconds(0.8);
  EXPECT_TRUE(Shown(kRevive));
}

TEST_F(DeathFlowTest, AVideoClosedEarlyGrantsNothing) {
  LoseLastLife();
  Seconds(0.8);
  hub->liveVideo();
  ASSERT_TRUE(game.ads().Answer(false));
  EXPECT_EQ(hub->Life, 0);
  EXPECT_TRUE(Shown(kRevive));
}

TEST_F(DeathFlowTest, AVideoStillWaitingWhenTheLevelGoesIsDropped) {
  LoseLastLife();
  Seconds(0.8);
  hub->liveVideo();
  ASSERT_TRUE(game.ads().rewardedPending());
  LoadScene("Truc1");
  Frames(1);
  EXPECT_FALSE(game.ads().rewardedPending());
  EXPECT_EQ(Ads("rewarded", "dropped"), 1u);
  // The request went with the level that made it, so Answer finds nothing to complete, returns
  // false and no reward reaches the new level.
  EXPECT_FALSE(game.ads().Answer(true));
  EXPECT_FALSE(Shown(kRevive));
}

TEST_F(DeathFlowTest, DecliningShowsTheGameOverBoardAndTheNoticesCloseBackToTheBoard) {
  hub->coin = 10;
  LoseLastLife();
  Seconds(0.8);
  hub->live3000();
  Find(kNoVideo)->SetActive(true);  // the content opens this one
  // One call closes both notices, whichever of them is open, and leaves the revive board showing
  // underneath.
  hub->BackToRebornBoard();
  EXPECT_FALSE(Shown(kNoMoney));
  EXPECT_FALSE(Shown(kNoVideo));
  EXPECT_TRUE(Shown(kRevive));
  const size_t clicks = Sounds("Click");
  hub->nothanks();
  EXPECT_EQ(Sounds("Click"), clicks + 1);
  EXPECT_TRUE(Shown(kGameOver));
  EXPECT_FALSE(Shown(kRevive));
}

TEST_F(DeathFlowTest, TheBoardButtonsReachTheHub) {
  hub->coin = 3000;
  LoseLastLife();
  Seconds(0.8);
  // Clicks the real button instead of calling live3000, so the link from the board to the hub is
  // tested too.
  Get<Button>("Canvas/HoiSinhCanvas/Box/Revive")->Click();
  EXPECT_EQ(hub->Life, 2);
  LoseLastLife();
  Seconds(1.1);
  ASSERT_TRUE(Shown(kGameOver));
}

TEST_F(DeathFlowTest, BackAtTheCheckpointTheWalletIsSavedAndTheHeroIsAlive) {
  hub->Life = 3;
  hub->PlayerDied("");
  // Changed after PlayerDied has saved, so 77 and 5 can reach the prefs only through ComeBackCP.
  hub->coin = 77;
  hub->dM = 5;
  hub->ComeBackCP();
  EXPECT_FALSE(hub->dieing);
  EXPECT_EQ(prefs().GetInt("Coin"), 77);
  EXPECT_EQ(prefs().GetInt("DM"), 5);
}

// Built on FlowFixture rather than DeathFlowTest, whose SetUp would start the level before the
// test could set its language and death count.
class DeathCountLineTest : public FlowFixture, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(DeathCountLineTest, TheTwelfthDeathIsCountedInTheLine) {
  Start([&](PrefStore& p) {
    p.SetInt("Language", GetParam().first);
    // Eleven earlier deaths, which PlayerDied raises to the 12 expected in each language's line.
    p.SetInt("Chet", 11);
  });
  hub->Life = 1;
  hub->PlayerDied("");
  hub->HetMang();
  Seconds(0.8);
  EXPECT_EQ(TextAt("Canvas/HoiSinhCanvas/Box/mangchet"), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Languages, DeathCountLineTest,
                         ::testing::Values(std::pair<int, const char*>{0, "You have died 12 times"},
                                           std::pair<int, const char*>{1, "Вы умерли 12 раз/а"},
                                           std::pair<int, const char*>{2, "Du bist 12 mal gestorben"}));

}  // namespace nr::test
