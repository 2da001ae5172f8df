// The mountains' second level brings the forest and mountain enemies: a walking dragon (dashed
// through), a gunman facing the hero, a flier and a caster, with a fire vent, a raft over a wide
// gap, lightning rods, spikes and a wall-jump shaft up to the cliff with the last scroll.
#include <algorithm>
#include <string>

#include "LevelRunFixture.h"
#include "enemies/MovingPlatform.h"

namespace nr::test {
namespace {

class Nui2LevelTest : public LevelRunFixture {
 protected:
  Nui2LevelTest() : LevelRunFixture("Nui2") {}
};

TEST_F(Nui2LevelTest, LoadsCleanlyWithItsEnemiesAndRaft) {
  auto* hub = LoadCleanly(36);
  EXPECT_EQ(hub->nextLevel, "Nui3");
  auto* gun = Get<LineShooter>("Enemies/Gunman");
  ASSERT_TRUE(gun);
  EXPECT_LT(gun->dir.x, 0) << "the gunman faces the hero coming from the left";
  EXPECT_EQ(Get<MovingPlatform>("Props/Raft")->MovePosition.get(), Find("Props/RaftEnd"));
  // The dragon's patrol ends are markers of the map: it turns at them instead of carrying them along.
  auto* dragon = Get<DragonWalk>("Enemies/Dragon");
  ASSERT_TRUE(dragon);
  EXPECT_EQ(dragon->boderInL.get(), Find("Enemies/DragonInL"));
  float lo = 1e9f, hi = -1e9f;
  for (int f = 0; f < 600; ++f) {
    Frames(1);
    lo = std::min(lo, dragon->transform().position().x);
    hi = std::max(hi, dragon->transform().position().x);
  }
  EXPECT_GE(lo, 30.8f);
  EXPECT_LE(hi, 37.2f);
  EXPECT_GT(hi - lo, 3.0f) << "it walks its patrol";
}

TEST_F(Nui2LevelTest, AScriptedPlayerFightsPastTheDragonGunmanFlierAndCasterToTheGate) {
  Start();
  ASSERT_TRUE(StepTo(13.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/FireVent1/Fire"); }, "the fire vent"));
  ASSERT_TRUE(RunTo(19.5f));
  ASSERT_TRUE(DashThrough("Enemies/Dragon")) << "the walking dragon";
  ASSERT_TRUE(RunTo(46.6f));
  ASSERT_TRUE(Hop(53.0f, false, "the first pit"));
  ASSERT_TRUE(ShootFrom(56.5f, {"Enemies/Gunman"})) << "the gunman, from beyond his line";
  ASSERT_TRUE(ShootFrom(73.8f, {"Enemies/Flier"})) << "the flier, before it wakes, from past the gunman's body";
  ASSERT_TRUE(RunTo(86.0f)) << "past the gunman's scroll and the coins";
  ASSERT_TRUE(WaitForRaft("Props/Raft", 90.5f));
  ASSERT_TRUE(Hop([&] { return RaftX("Props/Raft"); }, false, "onto the raft"));
  ASSERT_TRUE(Ride("Props/Raft", 95.5f));
  ASSERT_TRUE(Hop(100.5f, false, "off the raft"));
  ASSERT_TRUE(StepTo(104.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/Rod1/Arc"); }, "the lightning rods"));
  ASSERT_TRUE(RunTo(113.0f)) << "between the rods";
  ASSERT_TRUE(ShootFrom(114.0f, {"Enemies/Caster"})) << "the caster, from behind";
  ASSERT_TRUE(BreakWithSword("Props/JarScroll"));
  ASSERT_TRUE(RunTo(131.6f));
  ASSERT_TRUE(Hop(138.0f, false, "the spikes"));
  ASSERT_TRUE(RunTo(144.2f)) << "under the hanging wall to the shaft's foot";
  ASSERT_TRUE(ClimbTheShaft(142, 145, 6));
  ASSERT_TRUE(RunTo(157.4f)) << "along the cliff top";
  ASSERT_TRUE(Hop(161.0f, false, "down off the cliff"));
  ASSERT_TRUE(RunTo(164.0f)) << "to the finish gate";
  Hold(0);
  ExpectWon({"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3"});
}

}  // namespace
}  // namespace nr::test
