// Checkpoints: taken once, each planting one marker; an older one never takes the respawn point back.
#include "LandmarkFixture.h"
#include "level/Checkpoint.h"
#include "platform/core/SceneJson.h"

namespace nr::test {
namespace {

class CheckpointTest : public LandmarkFixture {
 protected:
  Checkpoint* Post(const std::string& name) { return Landmark(name)->GetComponent<Checkpoint>(); }
  int Markers(const std::string& name) {
    int n = 0;
    for (Transform* ch : Landmark(name)->transform().children()) n += ch->gameObject().name() == "cc";
    return n;
  }
};

TEST_F(CheckpointTest, TakingOneLightsItPlantsOneMarkerAndMovesTheRespawnPoint) {
  EXPECT_EQ(State("CheckpointA"), "Idle") << "the per-frame Hit2 wakes the idle state";
  ASSERT_FALSE(Post("CheckpointA")->action);

  HeroAt(14);
  Checkpoint* a = Post("CheckpointA");
  EXPECT_TRUE(a->action);
  EXPECT_FALSE(Landmark("CheckpointA")->GetComponent<BoxCollider2D>()->enabled());
  ASSERT_TRUE(a->myPrefab);
  EXPECT_EQ(a->myPrefab->name, "cc");
  ASSERT_EQ(Markers("CheckpointA"), 1);
  Transform& marker = Landmark("CheckpointA")->FindChild("cc")->transform();
  EXPECT_EQ(marker.localPosition(), Checkpoint::kMarkerPosition);
  EXPECT_EQ(marker.localScale(), Checkpoint::kMarkerScale);
  Frames(2);
  EXPECT_EQ(State("CheckpointA"), "Lit");
  EXPECT_EQ(hero->ActiveCheckpoint, LandmarkPos("CheckpointA"));

  // Through it again, both ways: still one marker, still lit.
  HeroAway();
  HeroAt(14);
  HeroAt(15);
  HeroAt(14);
  EXPECT_EQ(Markers("CheckpointA"), 1);
  EXPECT_EQ(State("CheckpointA"), "Lit");
}

TEST_F(CheckpointTest, GoingBackThroughAnOlderCheckpointKeepsTheNewerOne) {
  HeroAt(14);
  HeroAt(20);
  ASSERT_TRUE(Post("CheckpointB")->action);
  EXPECT_EQ(hero->ActiveCheckpoint, LandmarkPos("CheckpointB"));

  HeroAt(17);
  HeroAt(14);
  EXPECT_EQ(hero->ActiveCheckpoint, LandmarkPos("CheckpointB"));
  EXPECT_EQ(Markers("CheckpointA"), 1);
  EXPECT_EQ(Markers("CheckpointB"), 1);
}

// A lantern is a trigger: neither the dash's probe nor a shuriken's flight takes it for a wall.
TEST_F(CheckpointTest, ADashRushesThroughALanternAndAShurikenFliesPastIt) {
  HeroAt(11);
  const float x0 = Pos().x;
  Tap("l");
  Seconds(NinjaMovementScript::kDashSeconds + 0.02);
  EXPECT_NEAR(Pos().x - x0, hero->dashSpeed * NinjaMovementScript::kDashSeconds, hero->dashSpeed * 2 * kStep);
  EXPECT_TRUE(Post("CheckpointA")->action) << "taken on the way";

  HeroAt(LandmarkPos("CheckpointB").x - 4.5f);  // the next lantern, still untaken, 4.5 units ahead
  Seconds(hero->FiCoolDown);
  Tap("Return");
  GameObject* shuriken = Find("Pool/FiR0");
  ASSERT_TRUE(shuriken && shuriken->activeSelf());
  Seconds(0.7);
  EXPECT_TRUE(shuriken->activeSelf()) << "stopped at x " << shuriken->transform().position().x;
  EXPECT_GT(shuriken->transform().position().x, LandmarkPos("CheckpointB").x + 1);
  EXPECT_FALSE(Post("CheckpointB")->action);
}

}  // namespace
}  // namespace nr::test
