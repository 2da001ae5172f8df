// The final level, the summit: every enemy kind and most traps in a row, closer together and with
// less room between them than before, up a last wall-jump shaft to the summit and the gate, which
// leads on to the boss arena.
#include <string>

#include "LevelRunFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/PrefStore.h"

namespace nr::test {
namespace {

// Loads the final level, checks its place before the boss arena and its music, and then plays it
// from the start to the gate with the fixture's movement and combat helpers. The run is one fixed
// route in rising x: each step starts where the last one left the hero, and the first that fails
// ends the test. Changing the map between two positions therefore means checking the steps on both
// sides of it.
class Fin1LevelTest : public LevelRunFixture {
 protected:
  Fin1LevelTest() : LevelRunFixture("Fin1") {}
};

TEST_F(Fin1LevelTest, LoadsCleanly) {
  auto* hub = LoadCleanly(50);
  EXPECT_EQ(hub->nextLevel, "Boss1");
  const AudioSource* music = hub->AudioSource_themeMusic.get();
  ASSERT_TRUE(music && music->clip);
  EXPECT_EQ(music->clip->name, "music/fin_theme") << "the summit's own tune";
}

TEST_F(Fin1LevelTest, AScriptedPlayerFightsToTheSummitAndTheGate) {
  Start();
  ASSERT_TRUE(RunTo(8.5f));
  // The number is where the hop should land, the text what a failure is reported as.
  ASSERT_TRUE(Hop(15.5f, false, "the spring spikes"));
  ASSERT_TRUE(ShootFrom(17.5f, {"Enemies/ShieldA", "Enemies/DashA"})) << "the shield soldier and the dash swordsman";
  ASSERT_TRUE(StepTo(31.0f));
  // The condition is true while the fire burns. It is looked up by path at each call, so it
  // follows the vent as it switches.
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/FireVent1/Fire"); }, "the fire vent"));
  ASSERT_TRUE(RunTo(38.6f));
  ASSERT_TRUE(Hop(45.0f, false, "the first pit"));
  ASSERT_TRUE(ShootFrom(49.0f, {"Enemies/ArcherA"})) << "the archer, from beyond his line";
  ASSERT_TRUE(ShootSwarm(65.5f, "Enemies/Swarm")) << "the swarm, asleep, from past the archer's body";
  ASSERT_TRUE(RunTo(77.8f));
  ASSERT_TRUE(Hop(82.0f, false, "up onto the bomb thrower's block"));
  ASSERT_TRUE(ShootFrom(82.5f, {"Enemies/BomberA"})) << "the bomb thrower, from outside his reach";
  ASSERT_TRUE(BreakWithSword("Props/JarScroll"));
  ASSERT_TRUE(RunTo(95.4f));
  ASSERT_TRUE(Hop(99.0f, false, "down off the block"));
  ASSERT_TRUE(DashThrough("Enemies/Dragon")) << "the dragon";
  ASSERT_TRUE(RunTo(114.0f));
  ASSERT_TRUE(WaitForRaft("Props/Raft", 118.5f));
  // The raft moves, so the landing point is passed as a function that reads its position and not
  // as a fixed number.
  ASSERT_TRUE(Hop([&] { return RaftX("Props/Raft"); }, false, "onto the raft"));
  ASSERT_TRUE(Ride("Props/Raft", 125.5f));
  ASSERT_TRUE(Hop(130.5f, false, "off the raft"));
  ASSERT_TRUE(StepTo(132.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/Rod1/Arc"); }, "the lightning rods"));
  // 139.5 is the stopping point before the next hop, which clears the cage plate and lands at
  // 146.5.
  ASSERT_TRUE(RunTo(139.5f)) << "between the rods";
  ASSERT_TRUE(Hop(146.5f, false, "the cage plate"));
  ASSERT_TRUE(ShootFrom(147.5f, {"Enemies/Gunman"})) << "the gunman, from beyond his line";
  ASSERT_TRUE(ShootFrom(163.5f, {"Enemies/Flier"})) << "the flier, before it wakes";
  ASSERT_TRUE(RunTo(178.6f)) << "through the shield orb";
  // The slab's position is read from the scene, so this hop follows the slab if the map moves it.
  // The next one has a fixed landing point.
  ASSERT_TRUE(Hop([&] { return Find("Hazards/SinkingGround1")->transform().position().x; }, false,
                  "onto the sinking slab"));
  ASSERT_TRUE(Hop(189.5f, false, "off the sinking slab"));
  ASSERT_TRUE(ShootFrom(190.5f, {"Enemies/Caster"})) << "the caster, from behind";
  // 206.2 lies between 204 and 207, the two positions given to the climb, so he has to stand here
  // before it starts.
  ASSERT_TRUE(RunTo(206.2f)) << "under the hanging wall to the shaft's foot";
  ASSERT_TRUE(ClimbTheShaft(204, 207, 6));
  ASSERT_TRUE(RunTo(214.4f)) << "across the summit";
  ASSERT_TRUE(Hop(217.0f, false, "down off the summit"));
  ASSERT_TRUE(RunTo(218.5f)) << "to the finish gate";
  // Lets go of the direction before the result is checked, so he does not run on past the gate.
  Hold(0);
  ExpectWon({"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3"});
  EXPECT_EQ(prefs().GetInt("Fin1Scroll"), 3);
  // The level goes on running after the win, so that an error raised by the ending also reaches
  // the event log, which is then searched from its beginning.
  Seconds(3);
  for (const auto& e : rt().events().events()) EXPECT_NE(e.value("kind", ""), "error") << e.dump();
}

}  // namespace
}  // namespace nr::test
