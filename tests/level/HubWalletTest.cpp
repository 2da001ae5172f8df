// Coins, diamonds, scrolls and lives during a run, with their HUD counters and pop-ups.
#include "HubFixture.h"
#include "level/HUDText.h"
#include "level/HUDTextChild.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextMesh.h"

namespace nr::test {

// Calls the hub's pick-up and payment hooks directly and checks three results of each: the hub's
// own totals, the HUD texts and the pop-ups that are active in the pools. Amounts that are
// normally drawn from a range are pinned first, so that exact numbers can be expected. Every test
// begins with a fresh start.
class HubWalletTest : public HubFixture {
 protected:
  void SetUp() override { Start(); }
  // Pop-ups are pooled and switched on and off, so the active ones are those on screen. The list
  // is in pool order, which is also the order of showing while the pool has not wrapped round.
  std::vector<GameObject*> ShownPopups() {
    std::vector<GameObject*> out;
    for (auto& r : Get<HUDText>("HudPopups/HUDOut")->coinHUD)
      if (r->activeSelf()) out.push_back(r.get());
    return out;
  }
  // The fill of the image over the checkpoint button: 0 leaves the button clear, 1 covers it
  // completely.
  float CheckVeil() { return Get<Image>("Canvas/PlayButton/Skill/Check/CoolDown")->fillAmount(); }
};

TEST_F(HubWalletTest, AFourthScrollStaysAtThree) {
  for (int i = 0; i < 4; ++i) hub->AnScroll();
  EXPECT_EQ(hub->newScroll, 3);
  EXPECT_EQ(TextAt("Canvas/HUD/Scrolls/ScrollText"), "x 3");
}

TEST_F(HubWalletTest, ACoinWorthNothingStillShowsAPopupAndRefreshesTheCheckpointButton) {
  hub->minCoinNho = hub->maxCoinNho = 0;
  // With both prices at 0 an empty wallet can pay, so the button must open once the coin hook has
  // refreshed it.
  hub->checkCoin = hub->checkDm = 0;
  ASSERT_TRUE(ShownPopups().empty());
  hub->AnTien(0, hero()->transform());
  // An ASSERT, because the next line indexes the list and would read past its end if it were
  // empty.
  ASSERT_EQ(ShownPopups().size(), 1u);
  EXPECT_EQ(ShownPopups()[0]->GetComponent<TextMesh>()->text, "0");
  EXPECT_EQ(hub->coin, 0);
  EXPECT_TRUE(hub->enoughToCheck);
  EXPECT_FLOAT_EQ(CheckVeil(), 0.0f);
}

TEST_F(HubWalletTest, CoinsAndDiamondsAddUpOnTheHudWithPlusPopups) {
  hub->minCoinTo = hub->maxCoinTo = 7;
  // The upper end is left out of the draw, so 2 to 3 can only give 2. The coin range above has
  // equal ends and gives that number itself.
  hub->minDM = 2;
  hub->maxDM = 3;
  hub->AnTien(1, hero()->transform());
  hub->AnDM(hero()->transform());
  EXPECT_EQ(TextAt("Canvas/HUD/Coins/CoinText"), "7");
  EXPECT_EQ(TextAt("Canvas/HUD/Diamonds/DMText"), "2");
  ASSERT_EQ(ShownPopups().size(), 2u);
  EXPECT_EQ(ShownPopups()[0]->GetComponent<TextMesh>()->text, "+7");
  EXPECT_EQ(ShownPopups()[1]->GetComponent<TextMesh>()->text, "+2");
  const float y0 = ShownPopups()[0]->transform().position().y;
  Seconds(0.3);
  EXPECT_GT(ShownPopups()[0]->transform().position().y, y0 + 0.2f) << "the number flies up";
  // Together with the wait above, 1.3 seconds after the pop-ups appeared.
  Seconds(1.0);
  EXPECT_TRUE(ShownPopups().empty()) << "and is gone after its time";
}

TEST_F(HubWalletTest, PayingACheckpointShowsTwoLossesAndCanGreyTheButton) {
  // 350 coins pay the price of 300 once and leave 50, too few for a second time, so the button has
  // to turn grey after the payment.
  hub->coin = 350;
  hub->dM = 3;
  hub->checkCoin = 300;
  hub->checkDm = 3;
  hub->CheckEnough();
  EXPECT_TRUE(hub->enoughToCheck);
  hub->TruPhiCheck();
  EXPECT_EQ(hub->coin, 50);
  EXPECT_EQ(hub->dM, 0);
  EXPECT_FALSE(hub->enoughToCheck);
  EXPECT_FLOAT_EQ(CheckVeil(), 1.0f);
  ASSERT_EQ(ShownPopups().size(), 2u);
  EXPECT_EQ(ShownPopups()[0]->GetComponent<TextMesh>()->text, "-300");
  EXPECT_EQ(ShownPopups()[1]->GetComponent<TextMesh>()->text, "-3");
}

TEST_F(HubWalletTest, MorePopupsThanThePoolHoldsTakeOverTheOldest) {
  HUDText* pool = Get<HUDText>("HudPopups/HUDOut");
  const size_t n = pool->coinHUD.size();
  ASSERT_GE(n, 2u);
  // One more than the pool holds. With a pool of 2 the numbers 1, 2 and 3 are shown, and the third
  // lands in slot 0 in place of the first.
  for (size_t i = 0; i < n + 1; ++i) pool->ShowCoinHud(static_cast<int>(i) + 1);
  EXPECT_EQ(pool->coinHUD[0]->GetComponent<TextMesh>()->text, "+" + std::to_string(n + 1));
  EXPECT_EQ(pool->c, 1);
}

TEST_F(HubWalletTest, ACriticalHitShowsTheLabelAboveTheEnemy) {
  hub->CritHUD(Vec3{10, 3, 0});
  HUDText* crit = Get<HUDText>("HudPopups/HUDCrit");
  GameObject* shown = crit->coinHUD[0].get();
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_EQ(shown->GetComponent<TextMesh>()->text, "Critical");
  // The enemy is at height 3 and the label 2 units above it.
  EXPECT_FLOAT_EQ(shown->transform().position().y, 5.0f);
}

TEST_F(HubWalletTest, AHealthSoulAddsALifeWithoutLimit) {
  // The run starts with 3 lives, so ten souls make 13.
  for (int i = 0; i < 10; ++i) hub->AnMau();
  EXPECT_EQ(hub->Life, 13);
  EXPECT_EQ(TextAt("Canvas/HUD/Lives/Life_bar"), "x  13");
}

}  // namespace nr::test
