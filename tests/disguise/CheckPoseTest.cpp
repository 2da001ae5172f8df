// The Check pose: holding j (or the Check button) for timeForChecking seconds buys a checkpoint
// where the hero stands; letting go a moment early, lacking the money or dying buys nothing.
#include "DisguiseFixture.h"

namespace nr::test {

class CheckPoseTest : public DisguiseFixture {
 protected:
  // A copy by value, so an amount taken before the hold stays as it was while the hub's own
  // figures change.
  struct Wallet {
    int coin, dM;
  };
  Wallet Money() const { return {hub->coin, hub->dM}; }
  // Objects match by a part of their name, and one that is inactive in the hierarchy does not
  // count.
  int Markers() {
    int n = 0;
    for (GameObject* o : scene().objects())
      if (o->name().find("CheckMarkerTemplate") != std::string::npos && o->activeInHierarchy()) ++n;
    return n;
  }
};

TEST_F(CheckPoseTest, HoldingTheFullTimeBuysACheckpointHereAndReleasingEarlyBuysNothing) {
  struct Case {
    const char* name;
    double held;  // seconds before letting go
    bool bought;
  };
  // The two holds bracket timeForChecking, so both must move with it if it is changed.
  for (const Case& c : {Case{"held to the end", 3.1, true}, Case{"let go a moment early", 2.9, false}}) {
    SCOPED_TRACE(c.name);
    Start();
    // Moves him off the place where he settled, so that a checkpoint bought here can be told from
    // an earlier one by its x.
    Teleport({Pos().x + 3, Pos().y});
    Steps(5);
    const Vec3 before = hero->ActiveCheckpoint;
    const Wallet paid = Money();
    const int markers = Markers();
    KeyDown("j");
    Frames(1);
    ASSERT_TRUE(hero->Checking);
    EXPECT_TRUE(hub->fiGing);
    EXPECT_EQ(hub->fiGTime, hero->timeForChecking);
    EXPECT_TRUE(Shown("Canvas/PlayButton/CheckGauge/Fill1"));
    // The frame run after the key went down already counts towards the hold, so it is taken off:
    // 1/60 s plus 3.083 s makes 3.1 s.
    Seconds(c.held - 1.0 / 60);
    KeyUp("j");
    Frames(1);
    EXPECT_FALSE(hero->Checking);
    EXPECT_FALSE(hub->fiGing);
    EXPECT_FALSE(Shown("Canvas/PlayButton/CheckGauge/Fill1")) << "the gauge is hidden either way";
    EXPECT_EQ(hero->timeCheckingAdd, 0);
    if (c.bought) {
      EXPECT_NEAR(hero->ActiveCheckpoint.x, Pos().x, 0.05f);
      EXPECT_EQ(Money().coin, paid.coin - hub->checkCoin);
      EXPECT_EQ(Money().dM, paid.dM - hub->checkDm);
      EXPECT_EQ(Markers(), markers + 1) << "the bought checkpoint's marker";
    } else {
      EXPECT_EQ(hero->ActiveCheckpoint.x, before.x);
      EXPECT_EQ(Money().coin, paid.coin);
      EXPECT_EQ(Money().dM, paid.dM);
      EXPECT_EQ(Markers(), markers);
    }
  }
}

TEST_F(CheckPoseTest, WhileCheckingHeStandsStillAndUsesNoSkill) {
  Start();
  hero->Button_Check_press();
  ASSERT_TRUE(hero->Checking);
  const Vec2 p = Pos();
  KeyDown("d");
  Tap("Space");
  Tap("l");
  Tap("Return");
  Tap("k");
  // Half a second is well short of the full hold, so the pose cannot end by completing while the
  // keys are tried.
  Seconds(0.5);
  KeyUp("d");
  EXPECT_NEAR(Pos().x, p.x, 0.05f);
  EXPECT_FALSE(hero->dashing);
  EXPECT_TRUE(hero->canFi);
  EXPECT_FALSE(hero->isTransing);
  hero->Button_Check_release();
  EXPECT_FALSE(hero->Checking);
}

TEST_F(CheckPoseTest, WithoutTheMoneyTheControlDoesNothing) {
  struct Case {
    const char* name;
    int coins, diamonds;
  };
  // Each case lacks one currency and has the default amount of the other, so both prices are shown
  // to be required.
  for (const Case& c : {Case{"too few coins", 299, 10}, Case{"too few diamonds", 1000, 2}}) {
    SCOPED_TRACE(c.name);
    Start("hero_flat.tmx", c.coins, c.diamonds);
    ASSERT_FALSE(hub->enoughToCheck);
    KeyDown("j");
    // Longer than the 3.1 s that buys a checkpoint elsewhere, which leaves the money as the only
    // reason for nothing to happen.
    Seconds(3.5);
    KeyUp("j");
    Frames(1);
    EXPECT_FALSE(hero->Checking);
    EXPECT_FALSE(Shown("Canvas/PlayButton/CheckGauge/Fill1")) << "no gauge";
    EXPECT_EQ(hub->coin, c.coins);
  }
}

TEST_F(CheckPoseTest, ADeathEndsThePoseAndADyingHeroCannotStartOne) {
  Start();
  hero->Button_Check_press();
  ASSERT_TRUE(hero->Checking);
  hero->NinjaDiesKillZone();
  // No frame runs after the death, so the pose and the gauge must end within the call itself.
  EXPECT_FALSE(hero->Checking);
  EXPECT_FALSE(hub->fiGing);
  hero->Button_Check_press();
  EXPECT_FALSE(hero->Checking) << "he is out of sight above his remains";
}

}  // namespace nr::test
