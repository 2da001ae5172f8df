// The mountains' third level: a dash swordsman, a bomb thrower on his block, a swarm, a shield
// soldier and an archer guarding the gate, between spring spikes, a saw blade, a fire shrine, a
// poison sprayer and a tripwire whose boulder rolls after the hero into a pit.
#include <string>

#include "LevelRunFixture.h"

namespace nr::test {
namespace {

class Nui3LevelTest : public LevelRunFixture {
 protected:
  Nui3LevelTest() : LevelRunFixture("Nui3") {}
};

TEST_F(Nui3LevelTest, LoadsCleanly) {
  auto* hub = LoadCleanly(37);
  EXPECT_EQ(hub->nextLevel, "Nui4");
  EXPECT_FALSE(Find("Hazards/Boulder1")->activeSelf());
}

TEST_F(Nui3LevelTest, AScriptedPlayerFightsAndDodgesHisWayToTheGate) {
  Start();
  ASSERT_TRUE(RunTo(8.5f));
  ASSERT_TRUE(Hop(15.5f, false, "the spring spikes"));
  ASSERT_TRUE(ShootFrom(19.5f, {"Enemies/DashA"})) << "the dash swordsman";
  ASSERT_TRUE(RunTo(34.6f));
  ASSERT_TRUE(Hop(41.0f, false, "the first pit"));
  ASSERT_TRUE(RunTo(44.5f));
  ASSERT_TRUE(Hop(51.5f, false, "the saw blade"));
  ASSERT_TRUE(RunTo(53.8f));
  ASSERT_TRUE(Hop(58.0f, false, "up onto the bomb thrower's block"));
  ASSERT_TRUE(ShootFrom(58.5f, {"Enemies/BomberA"})) << "the bomb thrower, from outside his reach";
  ASSERT_TRUE(BreakWithSword("Props/JarScroll"));
  ASSERT_TRUE(RunTo(71.4f));
  ASSERT_TRUE(Hop(75.0f, false, "down off the block"));
  ASSERT_TRUE(ShootSwarm(76.5f, "Enemies/Swarm")) << "the swarm, asleep";
  ASSERT_TRUE(StepTo(84.0f));
  ASSERT_TRUE(Hop(87.5f, true, "up to the ledge"));
  ASSERT_TRUE(StepTo(87.5f)) << "the scroll on the ledge";
  ASSERT_TRUE(Hop(92.0f, false, "down from the ledge"));
  ASSERT_TRUE(StepTo(97.5f));
  ASSERT_TRUE(WaitOut([&] { return JetsBurning(); }, "the fire shrine"));
  ASSERT_TRUE(Hop(104.5f, false, "over the fire shrine"));
  ASSERT_TRUE(StepTo(105.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/Sprayer1/Zone"); }, "the poison sprayer"));
  ASSERT_TRUE(RunTo(112.0f));
  ASSERT_TRUE(ShootFrom(113.5f, {"Enemies/ShieldA"})) << "the shield soldier";
  ASSERT_TRUE(BreakWithSword("Props/BarrelCoins"));
  ASSERT_TRUE(RunTo(142.6f)) << "past the tripwire, the boulder behind";
  EXPECT_TRUE(Find("Hazards/Boulder1")->activeSelf()) << "the tripwire let the boulder go";
  ASSERT_TRUE(Hop(148.5f, false, "the pit ahead of the boulder"));
  ASSERT_TRUE(ShootFrom(148.5f, {"Enemies/Archer"})) << "the archer, from beyond his line";
  ASSERT_TRUE(RunTo(167.0f)) << "to the finish gate";
  Hold(0);
  ExpectWon({"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3"});
  EXPECT_TRUE(Until([&] { return Find("Hazards/Boulder1") == nullptr; }, [] {}, 4))
      << "the boulder rolled into its pit and is gone";
}

}  // namespace
}  // namespace nr::test
