// The forest's second level: the first of the forest's own enemies.
#include <string>

#include "LevelRunFixture.h"
#include "level/Checkpoint.h"
#include "level/CongChao.h"
#include "enemies/HPFlyDrogon.h"

namespace nr::test {
namespace {

// Loads Rung2 and checks its index, names and event log, then plays it through from Start to the
// finish gate. Steps that meet an enemy read its live state, such as its x or whether its fire is
// active, and act on that, while the terrain steps use fixed x values. The carrier part forms a
// chain: strike it, find the orb it drops, then pick that orb up and compare the lives. Each link
// needs the one before it.
class Rung2LevelTest : public LevelRunFixture {
 protected:
  Rung2LevelTest() : LevelRunFixture("Rung2") {}
};

TEST_F(Rung2LevelTest, LoadsCleanly) {
  LoadScene("Rung2");
  EXPECT_EQ(scene().buildIndex(), 17);
  Frames(3);
  // Runs after three frames, so errors from the first updates count as well as those from loading.
  // An event without a kind falls back to the default and passes, and a failing one is printed
  // whole.
  for (const auto& e : rt().events().events()) EXPECT_NE(e.value("kind", ""), "error") << e.dump();
  auto* hub = Find("MainEventLog")->GetComponent<MainEventsLog>();
  EXPECT_EQ(hub->currentLevel, "Rung2");
  EXPECT_EQ(hub->nextLevel, "Rung3");
}

TEST_F(Rung2LevelTest, AScriptedPlayerGetsFromTheStartToTheFinishGate) {
  Start();
  ASSERT_TRUE(RunTo(11.0f));
  // The beetle paces 16-20: hop it while it walks away toward its far end.
  ASSERT_TRUE(StepTo(12.0f));
  // Under 16.3 the beetle is at the left end of its path, and the hop to 21.5 then comes down 1.5
  // past the right end at 20.
  ASSERT_TRUE(WaitFor([&] { return XOf("Enemies/Beetle1") < 16.3f; }, "the beetle at its near end"));
  ASSERT_TRUE(Hop(21.5f, true, "the beetle"));
  ASSERT_TRUE(RunTo(22.6f));
  ASSERT_TRUE(Hop(30.0f, false, "the first pit"));
  ASSERT_TRUE(ShootFrom(34.0f, {"Enemies/Gunman1"}));
  ASSERT_TRUE(StepTo(41.5f));
  ASSERT_TRUE(Hop(45.5f, true, "up to the scroll ledge"));
  ASSERT_GT(Y(), 4.5f) << "on the ledge";
  ASSERT_TRUE(Hop(50.0f, false, "down from the ledge"));
  ASSERT_TRUE(StepTo(52.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Enemies/Dragon1/Fire"); }, "the dragon's fire"));
  ASSERT_TRUE(RunTo(58.6f)) << "past the dragon";
  ASSERT_TRUE(Hop(65.0f, false, "the second pit"));
  ASSERT_TRUE(ShootFrom(68.0f, {"Enemies/Caster1"}));
  ASSERT_TRUE(BreakWithSword("Props/JarScroll"));
  ASSERT_TRUE(StepTo(84.0f)) << "the scroll from the jar, and over the carrier's release line";
  FaceRight();
  // Declared outside both lambdas because they share it: the action below writes it and the
  // condition reads it.
  bool struck = false;
  ASSERT_TRUE(Until([&] { return struck; }, [&] {
    // Find comes first so that Get is reached only while the carrier exists. The key is tapped
    // only when canFi is true, so a step without it just checks again.
    struck = Find("Enemies/Carrier1") && Get<HPFlyDrogon>("Enemies/Carrier1")->flyUp;
    if (hero->canFi) Tap("Return");
  }, 10)) << "the carrier";
  GameObject* orb = nullptr;
  ASSERT_TRUE(Until([&] { return (orb = scene().FindAny("HealthOrb")) != nullptr; }, [] {}, 1)) << "the dropped orb";
  // The Ref tests false once the orb is gone, which is how the pickup is noticed; the raw pointer
  // would still hold the old address.
  const Ref<GameObject> orbRef(orb);
  // Read before the pickup, so the later check for lives + 1 measures what the orb gave and
  // doesn't depend on the number of lives at the start.
  const int lives = Find("MainEventLog")->GetComponent<MainEventsLog>()->Life;
  // Steers toward the orb's present x, so an orb that moves is followed. Once it is gone the
  // target is his own x.
  ASSERT_TRUE(Until([&] { return !orbRef; }, [&] { Steer(orbRef ? orbRef->transform().position().x : X()); }, 6))
      << "picking up the orb at " << (orbRef ? orbRef->transform().position().x : 0) << ","
      << (orbRef ? orbRef->transform().position().y : 0) << " hero " << X() << "," << Y();
  EXPECT_EQ(Find("MainEventLog")->GetComponent<MainEventsLog>()->Life, lives + 1);
  ASSERT_TRUE(ShootFrom(95.0f, {"Enemies/Swarm1"})) << "the swarm woken and coming";
  ASSERT_TRUE(ShootFrom(108.0f, {"Enemies/Sword1"}));
  ASSERT_TRUE(RunTo(124.6f));
  ASSERT_TRUE(Hop(130.0f, false, "the third pit"));
  ASSERT_TRUE(Hop(133.5f, true, "up onto the block"));
  ASSERT_TRUE(RunTo(137.0f)) << "the scroll on the block";
  ASSERT_TRUE(RunTo(143.0f)) << "to the finish gate";
  Hold(0);
  for (const char* mark : {"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3"})
    EXPECT_TRUE(Get<Checkpoint>(mark)->action) << mark << " was passed";
  EXPECT_TRUE(Get<CongChao>("Landmarks/FinishGate")->sended);
  EXPECT_EQ(Find("MainEventLog")->GetComponent<MainEventsLog>()->newScroll, 3) << "the three scrolls";
  EXPECT_FALSE(hero->isDieing);
}

}  // namespace
}  // namespace nr::test
