// The fourth level brings the rest of the foot soldiers: charging spear guards, a gunner, a shield
// soldier and two bomb throwers, with the first sword soldier back among them. A scripted player
// shoots each from outside his watch or throw zone, takes the three scrolls and reaches the gate.
#include <string>

#include "LevelRunFixture.h"
#include "level/Checkpoint.h"
#include "level/CongChao.h"
#include "platform/store/PrefStore.h"

namespace nr::test {
namespace {

class Truc4LevelTest : public LevelRunFixture {
 protected:
  Truc4LevelTest() : LevelRunFixture("Truc4") {}
};

TEST_F(Truc4LevelTest, LoadsCleanlyWithItsSoldiersAndLandmarks) {
  auto* hub = LoadCleanly(4);
  EXPECT_EQ(hub->nextLevel, "Truc5");
  for (const char* t : {"Enemies/BomberA", "Enemies/BomberB"}) {
    auto* bomber = Get<LinhNemBom>(t);
    ASSERT_NE(bomber, nullptr) << t;
    EXPECT_TRUE(bomber->outL) << t;
    EXPECT_LT(bomber->xMax, bomber->transform().position().x) << t << " faces left toward the hero";
  }
}

TEST_F(Truc4LevelTest, AScriptedPlayerFightsEverySoldierKindToTheFinishGate) {
  Start();
  auto* hub = Find("MainEventLog")->GetComponent<MainEventsLog>();
  ASSERT_TRUE(ShootFrom(19.5f, {"Enemies/ChargeA"})) << "the first charging spear guard";
  ASSERT_TRUE(RunTo(33.5f));
  ASSERT_TRUE(Hop(41.0f, false, "the first gap"));
  ASSERT_TRUE(BreakWithSword("Props/BarrelStars"));
  ASSERT_TRUE(ShootFrom(47.5f, {"Enemies/GunA"})) << "the gunner";
  ASSERT_TRUE(RunTo(59.8f));
  ASSERT_TRUE(Hop(64.0f, false, "up onto the block"));
  ASSERT_TRUE(ShootFrom(64.5f, {"Enemies/BomberA"})) << "the bomb thrower, from outside his reach";
  ASSERT_TRUE(RunTo(77.2f));
  ASSERT_TRUE(Hop(83.5f, false, "the second gap, down"));
  ASSERT_TRUE(BreakWithSword("Props/JarScroll"));
  ASSERT_TRUE(ShootFrom(92.5f, {"Enemies/ShieldA"})) << "the shield soldier";
  ASSERT_TRUE(RunTo(106.5f));
  ASSERT_TRUE(Hop(111.0f, false, "the spikes"));
  ASSERT_TRUE(StepTo(112.5f));
  ASSERT_TRUE(Hop(117.0f, true, "up to the ledge"));
  ASSERT_TRUE(Hop(121.0f, false, "down from the ledge"));
  ASSERT_TRUE(ShootFrom(123.5f, {"Enemies/SwordA", "Enemies/ChargeB"}));
  ASSERT_TRUE(BreakWithSword("Props/BarrelGold"));
  ASSERT_TRUE(RunTo(142.2f));
  ASSERT_TRUE(Hop(148.0f, false, "the last gap"));
  ASSERT_TRUE(ShootFrom(148.6f, {"Enemies/BomberB"})) << "the second bomb thrower";
  ASSERT_TRUE(RunTo(164.0f)) << "to the finish gate";
  Hold(0);
  EXPECT_EQ(lessonsRead, 1) << "the lessons on the way were read and closed";
  EXPECT_EQ(hub->newScroll, 3);
  for (const char* mark : {"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3"})
    EXPECT_TRUE(Get<Checkpoint>(mark)->action) << mark << " was passed";
  EXPECT_TRUE(Get<CongChao>("Landmarks/FinishGate")->sended);
  EXPECT_EQ(prefs().GetInt("Truc4Scroll"), 3);
}

}  // namespace
}  // namespace nr::test
