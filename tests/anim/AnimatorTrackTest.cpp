// Clip tracks: switching a child object and a component by type name, and restoring defaults.
#include "AnimTestKit.h"

namespace nr::test {
namespace {

// The strike switches the sword object on from 0.1 to 0.3 s and its hit box on from 0.2 s.
constexpr const char* kStrike = R"({
  "parameters": { "Strike": "trigger" },
  "clips": { "idle": { "frames": ["i0"] },
             "strike": { "frames": ["s0", "s1", "s2", "s3"], "frameRate": 10, "loop": false,
                         "tracks": [ { "object": "Arm/Sword", "keys": [[0.1, true], [0.3, false]] },
                                     { "object": "Arm/Sword", "component": "HitBox", "keys": [[0.2, true]] } ] } },
  "states": [ { "name": "Idle", "clip": "idle" }, { "name": "Strike", "clip": "strike" } ],
  "transitions": [ { "from": "Idle", "to": "Strike", "conditions": [ ["Strike", "If"] ] },
                   { "from": "Strike", "to": "Idle", "exitTime": 1 } ]
})";

class TrackTest : public AnimTest {
 protected:
  void SetUp() override {
    animator = Animated(kStrike);
    GameObject* arm = scene->CreateObject("Arm", &animator->transform());
    sword = scene->CreateObject("Sword", &arm->transform());
    hitBox = sword->AddComponent<HitBox>();
    hitBox->SetEnabled(false);
    sword->SetActive(false);
  }
  Animator* animator = nullptr;
  GameObject* sword = nullptr;
  HitBox* hitBox = nullptr;
};

TEST_F(TrackTest, StrikeSwitchesTheSwordAndItsHitBoxAtTheirTimes) {
  animator->SetTrigger("Strike");
  const struct {
    double at;
    bool swordActive;
    bool hitBoxEnabled;
  } steps[] = {{0.05, false, false}, {0.15, true, false}, {0.25, true, true}, {0.35, false, true}};
  double now = 0;
  for (const auto& s : steps) {
    Run(s.at - now);
    now = s.at;
    EXPECT_EQ(sword->activeSelf(), s.swordActive) << "at " << s.at;
    EXPECT_EQ(hitBox->enabled(), s.hitBoxEnabled) << "at " << s.at;
  }
  Run(0.1);  // back in Idle, whose clip switches nothing: both return to how they were
  EXPECT_EQ(animator->stateName(), "Idle");
  EXPECT_FALSE(sword->activeSelf());
  EXPECT_FALSE(hitBox->enabled());
}

TEST_F(TrackTest, InterruptedStrikeRestoresDefaults) {
  animator->SetTrigger("Strike");
  Run(0.25);
  ASSERT_TRUE(hitBox->enabled());
  animator->Play("Idle");
  EXPECT_FALSE(sword->activeSelf());
  EXPECT_FALSE(hitBox->enabled());
}

TEST_F(TrackTest, UntrackedStatesLeaveGameCodeChangesAlone) {
  Run(0.1);
  sword->SetActive(true);  // before any clip has switched it
  Run(0.2);
  EXPECT_TRUE(sword->activeSelf());
}

TEST_F(TrackTest, MissingTargetIsReportedOnceAndSkipped) {
  scene->Destroy(sword);
  Run(0.05);
  animator->SetTrigger("Strike");
  Run(0.4);
  animator->SetTrigger("Strike");
  Run(0.4);
  EXPECT_EQ(rt.events().Count("error"), 2u) << "one report per missing target, not per frame";
}

}  // namespace
}  // namespace nr::test
