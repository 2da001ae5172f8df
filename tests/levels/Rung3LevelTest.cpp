// The forest's second level: the first of the forest's own enemies.
#include <string>

#include "LevelRunFixture.h"
#include "level/Checkpoint.h"
#include "level/CongChao.h"
#include "enemies/jumpboss.h"

namespace nr::test {
namespace {

// Loads Rung3 and checks its index and level links, then plays it to the gate with a different
// answer to each kind of enemy: shots, a dash, a stomp or a timed hop. The waits before the dash
// and the hops matter, because the moves after them count on where the enemy is at that moment.
// Checkpoints, gate and scrolls are checked only once the run is over.
class Rung3LevelTest : public LevelRunFixture {
 protected:
  Rung3LevelTest() : LevelRunFixture("Rung3") {}
};

TEST_F(Rung3LevelTest, LoadsCleanly) {
  LoadScene("Rung3");
  EXPECT_EQ(scene().buildIndex(), 18);
  Frames(3);
  for (const auto& e : rt().events().events()) EXPECT_NE(e.value("kind", ""), "error") << e.dump();
  auto* hub = Find("MainEventLog")->GetComponent<MainEventsLog>();
  EXPECT_EQ(hub->currentLevel, "Rung3");
  EXPECT_EQ(hub->nextLevel, "Rung4");
}

TEST_F(Rung3LevelTest, AScriptedPlayerGetsFromTheStartToTheFinishGate) {
  Start();
  ASSERT_TRUE(ShootFrom(13.0f, {"Enemies/Archer1"}));
  ASSERT_TRUE(RunTo(19.6f));
  ASSERT_TRUE(Hop(27.0f, false, "the first pit"));
  ASSERT_TRUE(ShootFrom(31.0f, {"Enemies/FlierA1"})) << "the blue flier, woken, comes into the shurikens";
  ASSERT_TRUE(RunTo(42.5f));
  ASSERT_TRUE(Hop(49.0f, false, "the bear trap"));
  ASSERT_TRUE(Hop(52.5f, true, "up to the scroll ledge"));
  ASSERT_GT(Y(), 4.5f) << "on the ledge";
  ASSERT_TRUE(Hop(56.0f, false, "down from the ledge"));
  // The dash below starts from 56, so the dragon has to come within 6 units first.
  ASSERT_TRUE(WaitFor([&] { return XOf("Enemies/Dragon1") < 62.0f; }, "the dragon in reach of a dash"));
  ASSERT_TRUE(DashInto(56.0f, "Enemies/Dragon1")) << "the walking dragon: shurikens do nothing, the dash kills";
  ASSERT_TRUE(RunTo(66.6f));
  ASSERT_TRUE(Hop(72.5f, false, "the second pit"));
  ASSERT_TRUE(StepTo(81.0f)) << "over the trip wire";
  // Being active isn't enough, as the fireball may still be far off. With the hero at 81 the wait
  // ends once its x is below 83.2.
  ASSERT_TRUE(WaitFor([&] { return Active("Enemies/Fireball1") && XOf("Enemies/Fireball1") < X() + 2.2f; }, "the fireball"));
  // The target is the 81 he already stands at, so he comes down where he took off and the fireball
  // passes beneath him.
  ASSERT_TRUE(Hop([&] { return 81.0f; }, false, "over the fireball"));
  ASSERT_TRUE(StepTo(86.0f));
  ASSERT_TRUE(Stomp("Enemies/FlierB1")) << "the pink flier: shurikens pass it, a stomp kills";
  ASSERT_TRUE(ShootFrom(100.0f, {"Enemies/Spear1"}));
  ASSERT_TRUE(StepTo(114.5f)) << "past the checkpoint and over the toad's line";
  auto* toad = Get<jumpboss>("Enemies/Toad1");
  ASSERT_TRUE(toad);
  bool leapt = false;
  // A toad that hasn't leapt yet isn't flying either, so testing that alone would end the wait at
  // once. The flag remembers that flight was seen: flying false gives false, then true still gives
  // false, and the next false ends the wait after the landing.
  ASSERT_TRUE(WaitFor([&] { leapt = leapt || toad->flying; return leapt && !toad->flying; }, "the toad's leap"));
  // The leap moves the toad, so the landing spot is worked out from its x now: a toad at 117 would
  // give 120.5.
  ASSERT_TRUE(Hop(XOf("Enemies/Toad1") + 3.5f, true, "over the toad"));
  ASSERT_TRUE(RunTo(125.6f));
  ASSERT_TRUE(Hop(131.0f, false, "the third pit"));
  ASSERT_TRUE(BreakWithSword("Props/JarScroll"));
  ASSERT_TRUE(RunTo(139.6f)) << "the scroll from the jar, the checkpoint";
  ASSERT_TRUE(Hop(143.5f, true, "up onto the block"));
  ASSERT_TRUE(RunTo(147.0f)) << "the scroll on the block";
  ASSERT_TRUE(RunTo(153.0f)) << "to the finish gate";
  Hold(0);
  for (const char* mark : {"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3", "Landmarks/Checkpoint4"})
    EXPECT_TRUE(Get<Checkpoint>(mark)->action) << mark << " was passed";
  EXPECT_TRUE(Get<CongChao>("Landmarks/FinishGate")->sended);
  EXPECT_EQ(Find("MainEventLog")->GetComponent<MainEventsLog>()->newScroll, 3) << "the three scrolls";
  EXPECT_FALSE(hero->isDieing);
}

}  // namespace
}  // namespace nr::test
