// The first level loads cleanly with its landmarks, and a scripted player gets through it from the
// fade-in to the finish gate with the hero's real jumps: the mossy stone, the first gap, the spikes,
// the tunnel, the wall-jump shaft, the raft, under the black hole and over the cellar hut. The gate
// then brings the finish board and unlocks the next level.
#include <string>

#include "LevelRunFixture.h"
#include "enemies/MovingPlatform.h"
#include "level/Checkpoint.h"
#include "level/CongChao.h"

namespace nr::test {
namespace {

// Checks that Truc1 loads with its raft, pits and checkpoints in place, then plays it from the
// fade-in to the gate and on to the finish board. The run stops short of the gate, so that the
// moment of passing it is caught by a separate wait. The board's delay is counted from there,
// which makes the order of the last steps part of the test. Coins and the unlocked level are read
// from the stored prefs at the end.
class Truc1LevelTest : public LevelRunFixture {
 protected:
  Truc1LevelTest() : LevelRunFixture("Truc1") {}

  // A missing object counts as not shown, the same as an inactive one. The state in the hierarchy
  // is used, so an object under an inactive parent isn't shown either.
  bool Shown(const std::string& path) {
    GameObject* g = Find(path);
    return g && g->activeInHierarchy();
  }
};

TEST_F(Truc1LevelTest, LoadsCleanlyWithItsLandmarks) {
  auto* hub = LoadCleanly(1);
  EXPECT_EQ(hub->nextLevel, "Truc2");
  auto* raft = Get<MovingPlatform>("Props/Raft");
  ASSERT_NE(raft, nullptr);
  // Compares the link with the object at RaftEnd itself; a link to another object would pass a
  // plain null check but send the raft elsewhere.
  EXPECT_EQ(raft->MovePosition.get(), Find("Props/RaftEnd"));
  for (const char* pit : {"Hazards/Abyss", "Hazards/FirstGapFloor", "Hazards/RaftGapFloor"})
    EXPECT_EQ(Find(pit)->tag(), "KillZone") << pit;
  EXPECT_EQ(Find("Spikes")->tag(), "Trap");
  for (const char* mark : {"Landmarks/CheckpointBridge", "Landmarks/CheckpointCliff", "Landmarks/CheckpointPlateau",
                           "Landmarks/FinishGate"})
    EXPECT_NE(Find(mark), nullptr) << mark;
}

TEST_F(Truc1LevelTest, AScriptedPlayerGetsFromTheFadeInToTheFinishGate) {
  Start();
  ASSERT_LT(X(), 10) << "he starts at the left";
  ASSERT_TRUE(StepTo(8.0f)) << "a run-up: he walks in up to the mossy stone during the fade";
  ASSERT_TRUE(Hop(11.5f, false, "the mossy stone"));
  ASSERT_TRUE(RunTo(16.0f));
  ASSERT_TRUE(Hop(21.0f, false, "the first gap (3)"));
  ASSERT_TRUE(RunTo(21.7f));
  ASSERT_TRUE(Hop(26.5f, false, "the spikes"));
  ASSERT_TRUE(RunTo(55.2f)) << "over the bridge, through the tunnel, under the hanging wall";
  ASSERT_TRUE(ClimbTheShaft(53, 56, 6));
  ASSERT_TRUE(BreakWithSword("Containers/CliffBarrel"));
  ASSERT_TRUE(ShootFrom(62.2f, {"Enemies/CliffGuard"})) << "the sword soldier on the cliff";
  ASSERT_TRUE(RunTo(66.0f));
  ASSERT_TRUE(WaitForRaft("Props/Raft", 71.5f));
  // The raft keeps moving after the wait, so its x is given as a callable to be read when needed,
  // not as the 71.5 waited for.
  ASSERT_TRUE(Hop([&] { return RaftX("Props/Raft"); }, false, "onto the raft"));
  ASSERT_TRUE(Ride("Props/Raft", 78.5f));
  // Shows that he rode the raft across: an x near 78.5 alone wouldn't tell that from being down in
  // the gap.
  ASSERT_GT(Y(), 4) << "carried over the gap";
  ASSERT_TRUE(Hop(83.0f, false, "onto the plateau"));
  ASSERT_TRUE(RunTo(85.5f));
  ASSERT_TRUE(Hop(89.0f, false, "off the plateau"));
  ASSERT_TRUE(Hop(93.5f, false, "the stone"));
  ASSERT_TRUE(RunTo(103.3f)) << "walking under the black hole";
  ASSERT_TRUE(Hop(105.5f, false, "the step stone"));
  ASSERT_TRUE(Hop(110.0f, false, "the cellar hut's roof"));
  ASSERT_GT(Y(), 4) << "on the roof, over the cellar door";
  ASSERT_TRUE(RunTo(114.5f));
  ASSERT_TRUE(Hop(119.0f, false, "off the roof"));
  ASSERT_TRUE(RunTo(133.0f)) << "under the ledges";
  for (const char* mark : {"Landmarks/CheckpointBridge", "Landmarks/CheckpointCliff", "Landmarks/CheckpointPlateau"})
    EXPECT_TRUE(Get<Checkpoint>(mark)->action) << mark << " was passed";

  auto* gate = Get<CongChao>("Landmarks/FinishGate");
  // Keeps holding to the right until the gate reports him, with a limit of 2, so the wait ends
  // close to the moment the gate was passed.
  ASSERT_TRUE(Until([&] { return gate->sended; }, [&] { Hold(1); }, 2)) << "through the gate at (" << X() << ", "
                                                                       << Y() << ")";
  Hold(0);
  EXPECT_EQ(lessonsRead, 5) << "the lessons on the way were read and closed";
  EXPECT_FALSE(hero->isDieing);
  // Taken from the game's own constants, so a change of either delay moves the two checks with it.
  const double boardDelay = MainEventsLog::kFinishDelay + MainEventsLog::kFinishBoardDelay;
  // The board is looked for a quarter second before and after it is due. With a total of 3 seconds
  // that would be 2.75, still hidden, and 3.25, shown.
  Seconds(boardDelay - 0.25);
  EXPECT_FALSE(Shown("Canvas/FinishCavas")) << "the board waits";
  Seconds(0.5);
  EXPECT_TRUE(Shown("Canvas/FinishCavas"));
  EXPECT_EQ(prefs().GetInt("Truc2"), 1);
  auto* hub = Find("MainEventLog")->GetComponent<MainEventsLog>();
  // A lower bound, since the script aims to pass the level and not to count coins exactly. The
  // line below then needs the stored number to match the hub's exactly.
  EXPECT_GE(hub->coin, 11) << "the coins on the way and the barrel's purse";
  EXPECT_EQ(prefs().GetInt("Coin"), hub->coin);
}

}  // namespace
}  // namespace nr::test
