// The bamboo grove's last level: it loads cleanly with its traps wired, and a scripted player gets
// from the start to the finish gate past every trap, timing the vent, the shrine, the sprayer, the
// cloud and the rods, and slipping through the trap tunnel disguised.
#include <string>

#include "LevelRunFixture.h"
#include "enemies/DatTut.h"
#include "enemies/TrapLong.h"
#include "enemies/Trap2.h"
#include "level/Checkpoint.h"
#include "level/CongChao.h"

namespace nr::test {
namespace {

// Plays one level as a scripted run along x. The first test checks the references between the
// traps and the objects they use before anything moves, the second takes the hero from the start
// to the gate in one chain of steps, and the third puts him at the tunnel without the disguise. A
// step of the long run begins where the step before left him, so the moves are ASSERTs and the
// test ends at the first one that fails. The checkpoints, the lesson and the boulder are checked
// as side effects of that run.
class Truc5LevelTest : public LevelRunFixture {
 protected:
  Truc5LevelTest() : LevelRunFixture("Truc5") {}
};

TEST_F(Truc5LevelTest, LoadsCleanlyWithItsTrapsWired) {
  auto* hub = LoadCleanly(5);
  EXPECT_EQ(hub->nextLevel, "Rung1");
  EXPECT_EQ(Get<Trap2>("Hazards/TripWire1")->mainTrap.get(), Find("Hazards/Boulder1"));
  // The boulder must be inactive at load, or its being active after the tripwire in the long run
  // would prove nothing.
  EXPECT_FALSE(Find("Hazards/Boulder1")->activeSelf());
  EXPECT_EQ(Get<TrapLong>("Hazards/CageTrap1")->CaiLong.get(), Find("Hazards/Cage1"));
  EXPECT_EQ(Get<DatTut>("Hazards/SinkingGround1")->EndPos.get(), Find("Hazards/SinkEnd"));
  for (const char* pit : {"Hazards/Pit1", "Hazards/Pit2", "Hazards/Pit3", "Hazards/Abyss"})
    EXPECT_EQ(Find(pit)->tag(), "KillZone") << pit;
}

TEST_F(Truc5LevelTest, AScriptedPlayerGetsPastEveryTrapToTheFinishGate) {
  Start();
  ASSERT_TRUE(RunTo(8.5f));
  ASSERT_TRUE(Hop(15.5f, false, "the spring spikes"));
  ASSERT_TRUE(StepTo(17.0f));
  // The state is passed as a function, so it can be read afresh while time passes; a plain bool
  // would stay as it was at the call.
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/FireVent1/Fire"); }, "the fire vent"));
  ASSERT_TRUE(RunTo(23.5f));
  ASSERT_TRUE(Hop(30.5f, false, "the bear trap"));
  ASSERT_TRUE(RunTo(34.5f));
  ASSERT_TRUE(Hop(41.5f, false, "the saw blade"));
  ASSERT_TRUE(RunTo(42.6f));
  ASSERT_TRUE(Hop(48.5f, false, "the first pit"));
  ASSERT_TRUE(StepTo(49.5f));
  ASSERT_TRUE(WaitOut([&] { return JetsBurning(); }, "the fire shrine"));
  ASSERT_TRUE(Hop(56.5f, false, "over the fire shrine"));
  ASSERT_TRUE(StepTo(57.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/Sprayer1/Zone"); }, "the poison sprayer"));
  ASSERT_TRUE(RunTo(62.5f));
  ASSERT_TRUE(StepTo(63.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/Cloud1/Bolt"); }, "the storm cloud"));
  ASSERT_TRUE(RunTo(72.0f));
  ASSERT_TRUE(StepTo(76.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/Rod1/Arc"); }, "the lightning rods"));
  ASSERT_TRUE(RunTo(93.0f)) << "past the rods and the tripwire";
  EXPECT_TRUE(Find("Hazards/Boulder1")->activeSelf()) << "the tripwire let the boulder go";
  ASSERT_TRUE(RunTo(94.6f));
  ASSERT_TRUE(Hop(100.0f, false, "the pit ahead of the boulder"));
  ASSERT_TRUE(Hop(102.5f, false, "onto the poison well's rim"));
  ASSERT_TRUE(RunTo(103.3f));
  ASSERT_TRUE(Hop(109.5f, false, "over the poison well"));
  ASSERT_TRUE(RunTo(110.3f));
  ASSERT_TRUE(Hop(116.5f, false, "down past the cage plate"));
  ASSERT_TRUE(StepTo(117.6f));
  // This target is a function too: the ground's x is looked up when needed, where a fixed number
  // would go stale if the ground has moved.
  ASSERT_TRUE(Hop([&] { return Find("Hazards/SinkingGround1")->transform().position().x; }, false, "onto the sinking ground"));
  ASSERT_TRUE(Hop(129.0f, false, "off the sinking ground"));
  ASSERT_TRUE(RunTo(134.0f)) << "through the healing orb";
  ASSERT_TRUE(StepTo(141.0f));
  // The disguise has to be on before x 141 is left behind; the last test starts at the same x
  // without it and is caught.
  Tap("k");
  ASSERT_TRUE(hero->isTransing) << "disguised for the trap tunnel";
  ASSERT_TRUE(RunTo(154.0f)) << "through the tunnel";
  EXPECT_FALSE(hero->Freezz);
  ASSERT_TRUE(RunTo(163.0f)) << "to the finish gate";
  Hold(0);
  EXPECT_EQ(lessonsRead, 1) << "the lessons on the way were read and closed";
  for (const char* mark : {"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3",
                           "Landmarks/Checkpoint4"})
    EXPECT_TRUE(Get<Checkpoint>(mark)->action) << mark << " was passed";
  EXPECT_TRUE(Get<CongChao>("Landmarks/FinishGate")->sended);
  EXPECT_FALSE(hero->isDieing);
  // The boulder is looked up by name at each check, so no pointer to it is kept past its removal.
  EXPECT_TRUE(Until([&] { return Find("Hazards/Boulder1") == nullptr; }, [] {}, 4))
      << "the boulder rolled into its pit and is gone";
}

TEST_F(Truc5LevelTest, WithoutTheDisguiseTheTunnelsTrapsCatchHim) {
  Start();
  body->SetPosition({141, 1.8f});
  body->SetVelocity({0, 0});
  Frames(10);
  // Holding right is repeated until a trap freezes him, for at most 3 seconds.
  ASSERT_TRUE(Until([&] { return hero->Freezz; }, [&] { Hold(1); }, 3)) << "a bear trap holds him";
  Hold(0);
}

}  // namespace
}  // namespace nr::test
