// The mountains' fourth level: a charging spear guard, a second dragon, a gunman, a flier and a
// caster, with a bear trap, a storm cloud, a raft, a sinking slab and a trap tunnel too low to jump
// that the hero crosses in disguise.
#include <string>

#include "LevelRunFixture.h"

namespace nr::test {
namespace {

class Nui4LevelTest : public LevelRunFixture {
 protected:
  Nui4LevelTest() : LevelRunFixture("Nui4") {}
};

TEST_F(Nui4LevelTest, LoadsCleanly) {
  auto* hub = LoadCleanly(38);
  EXPECT_EQ(hub->nextLevel, "Fin1");
}

TEST_F(Nui4LevelTest, AScriptedPlayerFightsThroughAndSlipsThroughTheTunnelInDisguise) {
  Start();
  ASSERT_TRUE(RunTo(8.5f));
  ASSERT_TRUE(Hop(15.5f, false, "the bear trap"));
  ASSERT_TRUE(ShootFrom(20.5f, {"Enemies/ChargeA"})) << "the charging spear guard";
  ASSERT_TRUE(RunTo(35.6f));
  ASSERT_TRUE(Hop(42.0f, false, "the first pit"));
  ASSERT_TRUE(DashThrough("Enemies/Dragon")) << "the second dragon";
  ASSERT_TRUE(StepTo(66.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/Cloud1/Bolt"); }, "the storm cloud"));
  ASSERT_TRUE(RunTo(74.0f)) << "under the cloud";
  ASSERT_TRUE(WaitForRaft("Props/Raft", 78.5f));
  ASSERT_TRUE(Hop([&] { return RaftX("Props/Raft"); }, false, "onto the raft"));
  ASSERT_TRUE(Ride("Props/Raft", 83.5f));
  ASSERT_TRUE(Hop(88.5f, false, "off the raft"));
  ASSERT_TRUE(ShootFrom(95.0f, {"Enemies/Gunman"})) << "the gunman, from beyond his line";
  ASSERT_TRUE(ShootFrom(112.0f, {"Enemies/Flier"})) << "the flier, before it wakes";
  ASSERT_TRUE(RunTo(128.6f)) << "through the soul";
  ASSERT_TRUE(Hop([&] { return Find("Hazards/SinkingGround1")->transform().position().x; }, false,
                  "onto the sinking slab"));
  ASSERT_TRUE(Hop(138.5f, false, "off the sinking slab"));
  ASSERT_TRUE(StepTo(138.5f));
  ASSERT_TRUE(Hop(141.5f, true, "up to the ledge"));
  ASSERT_TRUE(StepTo(141.5f)) << "the scroll on the ledge";
  ASSERT_TRUE(Hop(145.0f, false, "down from the ledge"));
  ASSERT_TRUE(StepTo(146.5f));
  Tap("k");
  ASSERT_TRUE(hero->isTransing) << "disguised for the trap tunnel";
  ASSERT_TRUE(RunTo(159.0f)) << "through the tunnel";
  EXPECT_FALSE(hero->Freezz);
  ASSERT_TRUE(Until([&] { return !hero->isTransing; }, [&] { Hold(0); }, 10));
  ASSERT_TRUE(ShootFrom(159.5f, {"Enemies/Caster"})) << "the caster, from behind";
  ASSERT_TRUE(RunTo(175.0f)) << "to the finish gate";
  Hold(0);
  ExpectWon({"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3"});
}

}  // namespace
}  // namespace nr::test
