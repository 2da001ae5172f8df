// The forest's second level: the first of the forest's own enemies.
#include <string>

#include "LevelRunFixture.h"
#include "level/Checkpoint.h"
#include "level/CongChao.h"
#include "enemies/HPFlyDrogon.h"

namespace nr::test {
namespace {

// Loads Rung4 and checks its index and names, then plays it through to the finish gate. Fire and
// lightning are handled by one pattern: step up close, wait on the active state of the flame or
// bolt object, then run past. Enemies are shot, stomped or dashed into, and the three scrolls are
// gathered along the way, so leaving out a detour such as the ledge or the jar would fail the
// count at the end.
class Rung4LevelTest : public LevelRunFixture {
 protected:
  Rung4LevelTest() : LevelRunFixture("Rung4") {}
};

TEST_F(Rung4LevelTest, LoadsCleanly) {
  LoadScene("Rung4");
  EXPECT_EQ(scene().buildIndex(), 19);
  Frames(3);
  for (const auto& e : rt().events().events()) EXPECT_NE(e.value("kind", ""), "error") << e.dump();
  auto* hub = Find("MainEventLog")->GetComponent<MainEventsLog>();
  EXPECT_EQ(hub->currentLevel, "Rung4");
  EXPECT_EQ(hub->nextLevel, "") << "Nui1 is not built yet";
}

TEST_F(Rung4LevelTest, AScriptedPlayerGetsFromTheStartToTheFinishGate) {
  Start();
  ASSERT_TRUE(StepTo(13.0f));
  // The condition is a callable so that the flame's state is read afresh during the wait; a value
  // taken once would never change.
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/FireVent1/Fire"); }, "the fire vent"));
  ASSERT_TRUE(RunTo(19.6f));
  ASSERT_TRUE(Hop(26.0f, false, "the first pit"));
  ASSERT_TRUE(StepTo(31.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Enemies/Chimera1/Fire"); }, "the chimera's fire"));
  ASSERT_TRUE(RunTo(40.6f)) << "past the chimera";
  ASSERT_TRUE(Hop(47.0f, false, "the second pit"));
  ASSERT_TRUE(ShootFrom(48.0f, {"Enemies/Gunman1"}));
  ASSERT_TRUE(StepTo(54.5f));
  ASSERT_TRUE(Hop(58.5f, true, "up to the scroll ledge"));
  // Reaching the right x doesn't show that he is on the ledge, since he could be at that x on the
  // ground below, so the height is checked too.
  ASSERT_GT(Y(), 4.5f) << "on the ledge";
  ASSERT_TRUE(Hop(63.0f, false, "down from the ledge"));
  ASSERT_TRUE(ShootFrom(68.0f, {"Enemies/Swarm1"})) << "the swarm woken and coming";
  ASSERT_TRUE(StepTo(81.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/Cloud1/Bolt"); }, "the storm cloud"));
  ASSERT_TRUE(RunTo(88.6f));
  ASSERT_TRUE(Hop(94.5f, false, "the third pit"));
  ASSERT_TRUE(StepTo(99.0f));
  ASSERT_TRUE(Stomp("Enemies/FlierBoss1", 4.0f)) << "the dark flier";
  // Its four children come out around him: run on until they sleep behind him.
  ASSERT_TRUE(RunTo(118.0f)) << "away from the four small fliers";
  ASSERT_TRUE(ShootFrom(124.0f, {"Enemies/Caster1"}));
  ASSERT_TRUE(RunTo(130.6f));
  ASSERT_TRUE(Hop(136.0f, false, "the fourth pit"));
  ASSERT_TRUE(BreakWithSword("Props/JarScroll"));
  ASSERT_TRUE(StepTo(142.0f)) << "the scroll from the jar, the checkpoint";
  // The dash starts from 142.5, so the wait leaves at most about 6.5 units between him and the
  // dragon. Dashing earlier could fall short of it.
  ASSERT_TRUE(WaitFor([&] { return XOf("Enemies/Dragon1") < 149.0f; }, "the dragon in reach of a dash"));
  ASSERT_TRUE(DashInto(142.5f, "Enemies/Dragon1"));
  ASSERT_TRUE(StepTo(153.5f));
  ASSERT_TRUE(Hop(157.5f, true, "up onto the block"));
  ASSERT_TRUE(StepTo(159.0f)) << "the diamond";
  ASSERT_TRUE(Hop(162.0f, false, "up to the high ledge"));
  // The bound is a unit above the 4.5 used at the scroll ledge, so standing at that lower height
  // wouldn't pass.
  ASSERT_GT(Y(), 5.5f) << "on the high ledge";
  ASSERT_TRUE(RunTo(167.0f)) << "down and to the finish gate";
  Hold(0);
  // Checked after the run and not on the way, so a single pass reports each checkpoint that was
  // missed, by name.
  for (const char* mark : {"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3", "Landmarks/Checkpoint4"})
    EXPECT_TRUE(Get<Checkpoint>(mark)->action) << mark << " was passed";
  EXPECT_TRUE(Get<CongChao>("Landmarks/FinishGate")->sended);
  EXPECT_EQ(Find("MainEventLog")->GetComponent<MainEventsLog>()->newScroll, 3) << "the three scrolls";
  EXPECT_FALSE(hero->isDieing);
}

}  // namespace
}  // namespace nr::test
