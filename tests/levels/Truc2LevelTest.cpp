// The second level loads cleanly with its landmarks, and a scripted player gets through it from the
// start to the finish gate: every gap, spike strip, step, the wall-jump shaft and both rafts can be
// crossed with the hero's real jump, double jump and wall jump.
#include <string>

#include "LevelRunFixture.h"
#include "enemies/MovingPlatform.h"
#include "level/Checkpoint.h"
#include "level/CongChao.h"

namespace nr::test {
namespace {

// Checks Truc2 in three ways: that it loads with its rafts, pits and marks, that a script can
// cross it from start to gate, and that falling into a gap kills. The crossing depends on its
// order, as each hop takes off from where the last move ended, and both rafts are waited for,
// boarded and ridden in that sequence. The gap test skips the walk and places the hero's body
// straight over each gap, so it doesn't rely on the crossing to work.
class Truc2LevelTest : public LevelRunFixture {
 protected:
  Truc2LevelTest() : LevelRunFixture("Truc2") {}
};

TEST_F(Truc2LevelTest, LoadsCleanlyWithItsLandmarks) {
  auto* hub = LoadCleanly(2);
  EXPECT_EQ(hub->nextLevel, "Truc3");
  for (const char* raft : {"Props/RaftA", "Props/RaftB"}) {
    auto* p = Get<MovingPlatform>(raft);
    ASSERT_NE(p, nullptr) << raft;
    // A raft's end point is found by adding End to its path, so Props/RaftA must link to
    // Props/RaftAEnd. A renamed raft needs its end renamed too.
    EXPECT_EQ(p->MovePosition.get(), Find(std::string(raft) + "End")) << raft;
  }
  for (const char* pit : {"Hazards/Pit1", "Hazards/Pit4", "Hazards/Pit7"}) EXPECT_EQ(Find(pit)->tag(), "KillZone");
  for (const char* mark : {"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3",
                           "Landmarks/FinishGate"})
    EXPECT_NE(Find(mark), nullptr) << mark;
}

TEST_F(Truc2LevelTest, AScriptedPlayerGetsFromTheStartToTheFinishGate) {
  Start();
  ASSERT_LT(X(), 10) << "he starts at the left";
  ASSERT_TRUE(Hop(11.5f, false, "the mossy stone"));
  ASSERT_TRUE(RunTo(16.0f));
  ASSERT_TRUE(Hop(21.5f, false, "the first gap (3)"));
  ASSERT_TRUE(RunTo(22.8f));
  ASSERT_TRUE(Hop(27.0f, false, "the first spikes"));
  ASSERT_TRUE(RunTo(28.9f));
  ASSERT_TRUE(Hop(35.0f, false, "the second gap (4)"));
  ASSERT_TRUE(Hop(40.0f, false, "the second spikes"));
  ASSERT_TRUE(RunTo(40.8f));
  ASSERT_TRUE(Hop(45.0f, false, "the step up"));
  ASSERT_TRUE(RunTo(48.2f));
  ASSERT_TRUE(Hop(55.5f, false, "the third gap (5)"));
  ASSERT_TRUE(ShootFrom(61.2f, {"Enemies/GuardA"})) << "the sword soldier before the shaft";
  ASSERT_TRUE(RunTo(69.2f));
  ASSERT_TRUE(ClimbTheShaft(67, 70, 6));

  ASSERT_TRUE(RunTo(80.0f));
  ASSERT_TRUE(WaitForRaft("Props/RaftA", 83.5f));
  ASSERT_TRUE(Hop([&] { return RaftX("Props/RaftA"); }, false, "onto raft A"));
  ASSERT_TRUE(Ride("Props/RaftA", 89.5f));
  ASSERT_TRUE(Hop(93.0f, false, "onto the island"));
  // Raft B is waited for from the island, after the landing. Where it is by then depends on how
  // long raft A took, so no fixed delay would do.
  ASSERT_TRUE(WaitForRaft("Props/RaftB", 97.0f));
  ASSERT_TRUE(Hop([&] { return RaftX("Props/RaftB"); }, false, "onto raft B"));
  ASSERT_TRUE(Ride("Props/RaftB", 105.5f));
  ASSERT_TRUE(Hop(109.5f, false, "off raft B"));

  ASSERT_TRUE(RunTo(111.4f));
  ASSERT_TRUE(Hop(116.6f, false, "the third spikes"));
  ASSERT_TRUE(RunTo(116.8f));
  ASSERT_TRUE(Hop(120.0f, false, "the stone before the black hole"));
  ASSERT_TRUE(RunTo(127.3f)) << "walking under the black hole";
  // The flag is true here and at the last gap, which are both 7 wide, while the gaps of 3, 4 and 5
  // are hopped with false.
  ASSERT_TRUE(Hop(136.0f, true, "the fourth gap (7)"));
  ASSERT_TRUE(RunTo(138.2f));
  ASSERT_TRUE(Hop(145.0f, true, "the long spikes"));
  ASSERT_TRUE(BreakWithSword("Containers/JarScroll"));
  ASSERT_TRUE(RunTo(146.8f));
  ASSERT_TRUE(Hop(150.0f, false, "the terrace"));
  ASSERT_TRUE(RunTo(150.8f));
  ASSERT_TRUE(Hop(154.5f, false, "the upper terrace"));
  ASSERT_TRUE(RunTo(156.4f));
  ASSERT_TRUE(Hop(165.5f, true, "the last gap (7, down to y 3)"));
  ASSERT_TRUE(BreakWithSword("Containers/TerraceBarrel"));
  ASSERT_TRUE(RunTo(174.0f)) << "to the finish gate";
  // The gate run ends on ground that lies above this height, so a hero who reached the x while
  // falling would be noticed.
  EXPECT_GT(Y(), 1.5f);
  Hold(0);
  EXPECT_EQ(lessonsRead, 1) << "the lessons on the way were read and closed";
  for (const char* mark : {"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3"})
    EXPECT_TRUE(Get<Checkpoint>(mark)->action) << mark << " was passed";
  EXPECT_TRUE(Get<CongChao>("Landmarks/FinishGate")->sended);
  EXPECT_FALSE(hero->isDieing);
  EXPECT_EQ(Find("MainEventLog")->GetComponent<MainEventsLog>()->newScroll, 3) << "the island, the jar, the terrace";
}

TEST_F(Truc2LevelTest, EveryGapEndsInAKillZone) {
  Start();
  // These x values lie between take-off and landing in the run above: 18.5, for example, is inside
  // the first gap, hopped from 16 to 21.5. A gap that moves in the map has to be moved here too.
  for (const float gapMiddle : {18.5f, 32.0f, 51.5f, 86.0f, 101.0f, 131.5f, 160.5f}) {
    // Adds the gap's x to any failure inside the loop, which would otherwise look the same for all
    // seven.
    SCOPED_TRACE(gapMiddle);
    body->SetPosition({gapMiddle, 3});
    // Clears any speed he had, so he drops straight down and can't drift onto the edge of the gap.
    body->SetVelocity({0, 0});
    Frames(3);
    // He must still be alive after three frames, so that a death counted below comes from the fall
    // and not from being placed there.
    ASSERT_FALSE(hero->isDieing);
    bool died = false;
    // Gives the fall at most 120 frames and stops at the first one in which he is dying, so a gap
    // without a kill zone fails instead of hanging.
    for (int i = 0; i < 120 && !died; ++i) {
      Frames(1);
      died = hero->isDieing;
    }
    EXPECT_TRUE(died) << "he fell to y " << Y();
    // He is dying by now, so the level is started again to give the next gap a living hero.
    Start();
  }
}

}  // namespace
}  // namespace nr::test
