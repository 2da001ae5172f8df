// The third level brings the first soldiers: sword soldiers, dash swordsmen and spear guards, with
// barrels and jars to break, coins, a diamond and three scrolls. A scripted player shoots every
// soldier from outside his watch, takes everything on the way and reaches the finish gate unhurt.
#include <string>

#include "LevelRunFixture.h"
#include "level/Checkpoint.h"
#include "level/CongChao.h"
#include "platform/store/PrefStore.h"

namespace nr::test {
namespace {

// Checks Truc3's soldiers and their border links, then fights through the level in one scripted
// run. Shooting and breaking are tied to positions: a soldier is dealt with before the script
// walks through his ground, and containers are broken before their contents are counted. Coins and
// scrolls are checked along the way as well as at the end, so a missed pickup shows up near the
// place where it was missed. The last checks compare the stored prefs with the hub.
class Truc3LevelTest : public LevelRunFixture {
 protected:
  Truc3LevelTest() : LevelRunFixture("Truc3") {}
};

TEST_F(Truc3LevelTest, LoadsCleanlyWithItsSoldiersAndLandmarks) {
  auto* hub = LoadCleanly(3);
  EXPECT_EQ(hub->nextLevel, "Truc4");
  for (const char* s : {"Enemies/SwordA", "Enemies/DashA", "Enemies/SpearA", "Enemies/SwordB", "Enemies/DashB",
                        "Enemies/SpearB"}) {
    auto* soldier = Get<FootSoldier>(s);
    ASSERT_NE(soldier, nullptr) << s;
    // All four borders are required together, and since this is an EXPECT, a soldier lacking one
    // is named and the loop goes on to the next.
    EXPECT_TRUE(soldier->boderInL && soldier->boderInR && soldier->boderOutL && soldier->boderOutR) << s;
  }
}

TEST_F(Truc3LevelTest, AScriptedPlayerFightsHisWayToTheFinishGate) {
  Start();
  // Fetched after Start and kept for the whole run, so the counts read on the way and at the end
  // come from the same object.
  auto* hub = Find("MainEventLog")->GetComponent<MainEventsLog>();
  ASSERT_TRUE(RunTo(15.0f));
  ASSERT_TRUE(BreakWithSword("Props/BarrelA"));
  ASSERT_TRUE(ShootFrom(19.0f, {"Enemies/SwordA"}));
  ASSERT_TRUE(RunTo(34.5f));
  // Checked as soon as the stretch is behind him. It doesn't stop the run, so a missed coin here
  // still lets the later fights be tested.
  EXPECT_GE(hub->coin, 4) << "the coin row and the barrel's purse";
  ASSERT_TRUE(Hop(42.0f, false, "the first gap"));
  ASSERT_TRUE(BreakWithSword("Props/JarScroll"));
  ASSERT_TRUE(ShootFrom(47.5f, {"Enemies/DashA"}));
  ASSERT_TRUE(RunTo(59.8f));
  // The count goes up 1, 2, 3 through the script, so an exact match here also shows that no scroll
  // was taken twice.
  EXPECT_EQ(hub->newScroll, 1) << "the scroll from the jar";
  ASSERT_TRUE(Hop(64.0f, false, "up onto the block"));
  ASSERT_TRUE(ShootFrom(64.6f, {"Enemies/SpearA"}));
  ASSERT_TRUE(RunTo(79.2f));
  ASSERT_TRUE(Hop(86.0f, false, "the second gap, down"));
  ASSERT_TRUE(StepTo(87.0f));
  ASSERT_TRUE(Hop(91.0f, true, "up to the ledge"));
  ASSERT_TRUE(Hop(95.5f, false, "down from the ledge"));
  EXPECT_EQ(hub->newScroll, 2) << "the scroll on the ledge";
  // Both soldiers are dealt with from one spot, so 99.5 has to suit the pair; moving either in the
  // map may call for a new position.
  ASSERT_TRUE(ShootFrom(99.5f, {"Enemies/SwordB", "Enemies/DashB"}));
  ASSERT_TRUE(RunTo(112.2f));
  ASSERT_TRUE(Hop(117.0f, false, "the spikes"));
  ASSERT_TRUE(RunTo(117.2f));
  ASSERT_TRUE(Hop(122.0f, false, "the last gap"));
  ASSERT_TRUE(BreakWithSword("Props/BarrelB"));
  ASSERT_TRUE(BreakWithSword("Props/JarBonus"));
  ASSERT_TRUE(ShootFrom(128.6f, {"Enemies/SpearB"}));
  ASSERT_TRUE(RunTo(144.0f)) << "to the finish gate";
  Hold(0);
  EXPECT_EQ(lessonsRead, 1) << "the lessons on the way were read and closed";
  EXPECT_EQ(hub->newScroll, 3);
  for (const char* mark : {"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3"})
    EXPECT_TRUE(Get<Checkpoint>(mark)->action) << mark << " was passed";
  EXPECT_TRUE(Get<CongChao>("Landmarks/FinishGate")->sended);
  // The key is the level's name with Scroll added. It is read only after the gate has been passed,
  // because the finish is what stores it.
  EXPECT_EQ(prefs().GetInt("Truc3Scroll"), 3) << "the finish stores the best scroll count";
  // Compared with the hub's count and not with a fixed number, so adding coins to the level
  // doesn't break this line.
  EXPECT_EQ(prefs().GetInt("Coin"), hub->coin);
}

}  // namespace
}  // namespace nr::test
