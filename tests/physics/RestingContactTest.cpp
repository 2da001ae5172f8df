// Pairs between sleeping bodies are taken from the step before instead of being built again; what
// the callbacks see must be what a fresh build would give: the points after a move of a sleeping
// body, no velocity from before it fell asleep, and stays to a listener added while it sleeps.
#include "PhysicsFixture.h"

namespace nr::test {
namespace {

class PointRecorder : public Component {
  NR_COMPONENT(PointRecorder, Component)
 public:
  static void Reflect(TypeBuilder<PointRecorder>&) {}
  int stays = 0;
  Vec2 point{}, relativeVelocity{};
  void OnCollisionStay2D(const Collision2D& c) override {
    ++stays;
    relativeVelocity = c.relativeVelocity;
    if (c.contactCount) point = c.points[0].point;
  }
};

class RestingContactTest : public PhysicsTest {
 protected:
  // A row of crates that settle and fall asleep on a long floor.
  void SetUp() override {
    StaticBox("Floor", {0, -0.5f}, {40, 1});
    for (int i = 0; i < 4; ++i) crates.push_back(DynamicBox("Crate" + std::to_string(i), {-6.0f + 3 * i, 0.6f}, {1, 1}));
    Steps(120);
    for (GameObject* c : crates) ASSERT_TRUE(Body(c).IsSleeping());
  }
  std::vector<GameObject*> crates;
};

TEST_F(RestingContactTest, ASleepingCrateMovedAndPutBackToSleepReportsItsNewPoints) {
  auto* rec = crates[1]->AddComponent<PointRecorder>();
  Steps(3);
  ASSERT_EQ(rec->stays, 3) << "a listener added while the crate sleeps hears its stays";
  EXPECT_EQ(rec->relativeVelocity.x, 0.0f);
  EXPECT_EQ(rec->relativeVelocity.y, 0.0f);
  const float x = rec->point.x;
  Body(crates[1]).SetPosition({crates[1]->transform().position().x + 2, 0.5f});
  Body(crates[1]).Sleep();
  Steps(3);
  EXPECT_NEAR(rec->point.x, x + 2, 0.05f);
  EXPECT_EQ(rec->stays, 6);
}

TEST_F(RestingContactTest, TheFirstStaysAfterFallingAsleepCarryNoOldVelocity) {
  auto* rec = crates[2]->AddComponent<PointRecorder>();
  Body(crates[2]).SetVelocity({0, -0.5f});  // a nudge into the floor, then it rests again
  for (int i = 0; i < 200 && !Body(crates[2]).IsSleeping(); ++i) Steps(1);
  ASSERT_TRUE(Body(crates[2]).IsSleeping());
  Steps(3);
  EXPECT_EQ(rec->relativeVelocity.x, 0.0f);
  EXPECT_EQ(rec->relativeVelocity.y, 0.0f);
  EXPECT_EQ(Log(crates[0]).Count("collision exit"), 0) << "the others never left the floor";
}

}  // namespace
}  // namespace nr::test
