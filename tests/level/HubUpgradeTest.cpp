// The skill values that the hub takes from the stored upgrade levels when it is created.
#include "HubFixture.h"

namespace nr::test {

// Stores upgrade levels in the preferences, starts the hub and compares the skill values it
// derives from them. The table test recalculates by hand to cover boss levels and out-of-range
// numbers; the others look at what a plain start hands on to the hero and the HUD, and at which
// keys it creates.
class HubUpgradeTest : public HubFixture {};

TEST_F(HubUpgradeTest, SkillValuesFollowTheStoredUpgradeLevels) {
  struct Case {
    const char* what;
    int dash, fi, hp, trans;
    bool boss;
    float dashCoolDown;
    int crit, lives;
    float shield, transCoolDown, transTime;
    bool maxDash;
  };
  // Dash shows the pattern: the cool-down is 16 minus the level, so 6 gives 10 and 7 gives 9, and
  // it stays within 9 and 16 for levels 12 and -3. The last column is true for a stored 7 only,
  // not for 6 or 12.
  const Case cases[] = {
      {"all at 0", 0, 0, 0, 0, false, 16, 6, 3, 8, 12, 4, false},
      {"all at 7", 7, 7, 7, 7, false, 9, 35, 7, 15, 7, 7, true},
      {"dash 6 is not the top", 6, 3, 2, 4, false, 10, 16, 4, 10, 10, 6, false},
      {"health 9 is nine lives", 0, 0, 9, 0, false, 16, 6, 9, 15, 12, 4, false},
      {"a boss level has 3 lives", 7, 7, 7, 7, true, 9, 35, 3, 15, 7, 7, true},
      {"a boss level above 7 too", 0, 0, 12, 0, true, 16, 6, 3, 15, 12, 4, false},
      {"above the table clamps", 12, 40, 0, 8, false, 9, 35, 3, 8, 7, 7, false},
      {"below the table clamps", -3, -1, -5, -2, false, 16, 6, 3, 8, 12, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start([&](PrefStore& p) {
      p.SetInt("DashLevel", c.dash);
      p.SetInt("FiLevel", c.fi);
      p.SetInt("HPLevel", c.hp);
      p.SetInt("TransLevel", c.trans);
    });
    // Start has already worked out the values once, so the boss flag only counts after the second
    // calculation below. With health level 7 that turns 7 lives into 3, while the shield time
    // stays at 15.
    hub->lvBoss = c.boss;
    hub->GetInfoUpgrage();
    EXPECT_FLOAT_EQ(hub->dashCoolDown, c.dashCoolDown);
    EXPECT_EQ(hub->crit, c.crit);
    EXPECT_EQ(hub->Life, c.lives);
    EXPECT_FLOAT_EQ(hub->timeBV, c.shield);
    EXPECT_FLOAT_EQ(hub->transCoolDown, c.transCoolDown);
    EXPECT_FLOAT_EQ(hub->transTime, c.transTime);
    EXPECT_EQ(hero()->MaxSkillDash, c.maxDash);
  }
}

TEST_F(HubUpgradeTest, TheHeroStartsWithTheHubsValuesAndTheHudWithItsLives) {
  Start([](PrefStore& p) {
    // Level 7 throughout, so the numbers below are those of the "all at 7" row.
    for (const char* k : {"DashLevel", "FiLevel", "HPLevel", "TransLevel"}) p.SetInt(k, 7);
  });
  EXPECT_FLOAT_EQ(hero()->DashCoolDown, 9);
  EXPECT_FLOAT_EQ(hero()->TransCoolDown, 7);
  EXPECT_FLOAT_EQ(hero()->timeTrans, 7);
  EXPECT_FLOAT_EQ(hero()->timeBV, 15);
  EXPECT_EQ(TextAt("Canvas/HUD/Lives/Life_bar"), "x  7");
}

TEST_F(HubUpgradeTest, OnlyAMissingDashLevelCreatesTheFourKeys) {
  Start([](PrefStore& p) { p.SetInt("DashLevel", 2); });
  EXPECT_FALSE(prefs().HasKey("FiLevel")) << "read as 0 next to an existing DashLevel";
  // A critical value of 6 is what level 0 gives in the table above, so the missing key counted as
  // 0.
  EXPECT_EQ(hub->crit, 6);
}

}  // namespace nr::test
