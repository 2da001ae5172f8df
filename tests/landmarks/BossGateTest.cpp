// The boss gate around the fight, the trigger line that starts it and the boss checkpoint.
#include "LandmarkFixture.h"
#include "level/CheckPointBoss.h"
#include "level/Checkpoint.h"
#include "level/CongBoss.h"

namespace nr::test {
namespace {

class BossGateTest : public LandmarkFixture {
 protected:
  CongBoss* gate() { return Landmark("BossGate")->GetComponent<CongBoss>(); }
  bool DoorSolid() { return Landmark("BossGate/Door")->GetComponent<BoxCollider2D>()->enabled(); }
  // Into the gate's trigger on the near (left) side or the arena (right) side of the door.
  void TouchFromOutside() { HeroAt(38.5f); }
  void TouchFromInside() { HeroAt(41.5f); }
};

TEST_F(BossGateTest, BeforeTheFightTheGateOpensOnTouchAndStaysOpen) {
  EXPECT_FALSE(gate()->open);
  EXPECT_EQ(State("BossGate"), "Shut");
  EXPECT_TRUE(DoorSolid());

  TouchFromOutside();
  EXPECT_TRUE(gate()->open);
  Seconds(1);
  EXPECT_EQ(State("BossGate"), "Open");
  EXPECT_FALSE(DoorSolid()) << "the hero can walk through";
  Seconds(6);
  EXPECT_EQ(State("BossGate"), "Open") << "not active: nothing closes it";
  EXPECT_FALSE(gate()->IsInvoking("Close"));
}

TEST_F(BossGateTest, TheFightShutsTheGateWhichReopensOnlyAfterItHasRearmed) {
  TouchFromOutside();
  Seconds(1);

  // The trigger line in the arena wakes the gate (and skips the checkpoint in its list, which has
  // no such operation), then switches itself off.
  HeroAt(46.25f);
  EXPECT_TRUE(gate()->active);
  EXPECT_FALSE(Landmark("ArenaLine")->GetComponent<BoxCollider2D>()->enabled());
  EXPECT_FALSE(Landmark("CheckpointA")->GetComponent<Checkpoint>()->action);
  const float activated = rt().Now();
  Seconds(1);
  EXPECT_EQ(State("BossGate"), "Shut");
  EXPECT_TRUE(DoorSolid());
  EXPECT_TRUE(gate()->open) << "re-armed only 2 s after the close animation ends";

  // Touched again while still `open`: nothing happens.
  TouchFromInside();
  Seconds(0.5);
  EXPECT_EQ(State("BossGate"), "Shut");
  EXPECT_FALSE(gate()->IsInvoking("Close"));

  // The close clip lasts 0.5 s and ends with "Closed"; TriggerOn follows 2 s later.
  WaitUntil([&] { return !gate()->open; }, 3);
  ASSERT_FALSE(gate()->open);
  EXPECT_NEAR(rt().Now() - activated, 2.5f, 0.1f);

  HeroAt(43);
  TouchFromInside();
  EXPECT_TRUE(gate()->open);
  EXPECT_TRUE(gate()->IsInvoking("Close"));
  Seconds(gate()->TimeToClose - 0.2);
  EXPECT_EQ(State("BossGate"), "Open");
  Seconds(1);
  EXPECT_EQ(State("BossGate"), "Shut") << "an active gate shuts TimeToClose s after opening";
}

TEST_F(BossGateTest, TheBossCheckpointSwitchesOnThePlatformAndTheHealthDisplayOnce) {
  CheckPointBoss* check = Landmark("BossCheck")->GetComponent<CheckPointBoss>();
  ASSERT_EQ(check->bossPlatform.get(), Find("Boss/BossPlatform"));
  EXPECT_FALSE(Find("Boss/BossPlatform")->activeSelf());

  HeroAt(50);
  EXPECT_TRUE(check->action);
  EXPECT_TRUE(Find("Boss/BossPlatform")->activeSelf());
  EXPECT_TRUE(Find("Boss/BossHealth")->activeSelf());

  Find("Boss/BossHealth")->SetActive(false);
  HeroAt(48);
  HeroAt(50);
  EXPECT_FALSE(Find("Boss/BossHealth")->activeSelf()) << "it fires once";
}

}  // namespace
}  // namespace nr::test
