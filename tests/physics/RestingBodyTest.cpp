// The loops around the step leave resting bodies and colliders alone; everything that would have
// given them work must bring them back: a move through the transform (theirs or a parent's), a
// force, a layer change, and Box2D waking them when something lands on them.
#include <functional>

#include "PhysicsFixture.h"

namespace nr::test {
namespace {

class RestingBodyTest : public PhysicsTest {
 protected:
  void SetUp() override {
    floor = StaticBox("Floor", {0, -0.5f}, {40, 1});
    holder = Object("Holder", {0, 0});
    crate = DynamicBox("Crate", {-5, 0.5f}, {1, 1});
    held = DynamicBox("Held", {5, 0.5f}, {1, 1});
    held->transform().SetParent(&holder->transform());
    Steps(100);
    ASSERT_TRUE(Body(crate).IsSleeping() && Body(held).IsSleeping());
    Steps(3);
  }
  float Y(GameObject* go) const { return go->transform().position().y; }

  GameObject *floor, *holder, *crate, *held;
};

TEST_F(RestingBodyTest, MovesThroughTheTransformOrAParentReachTheBody) {
  crate->transform().SetPosition({-5, 3, 0});
  holder->transform().SetPosition({0, 3, 0});
  Steps(1);
  EXPECT_NEAR(Body(crate).position().y, 3, 0.1f) << "the body took the transform's place";
  EXPECT_NEAR(Body(held).position().y, 3.5f, 0.1f);
  Steps(60);
  EXPECT_NEAR(Y(crate), 0.5f, 0.05f) << "and fell back onto the floor";
  EXPECT_NEAR(Y(held), 0.5f, 0.05f);
}

TEST_F(RestingBodyTest, AForceOrALandingCrateWakesIt) {
  Body(crate).AddForce({0, 400});
  GameObject* falling = DynamicBox("Falling", {5, 4}, {1, 1});
  Steps(1);
  EXPECT_GT(Y(crate), 0.5f) << "pushed up in the step after the force";
  for (int i = 0; i < 60 && Body(held).IsSleeping(); ++i) Steps(1);
  ASSERT_FALSE(Body(held).IsSleeping()) << "the landing woke it";
  // Woken inside that step and moved by it: the step's write reached its transform.
  EXPECT_FLOAT_EQ(Body(held).position().y, Y(held));
  EXPECT_NE(Body(held).velocity().y, 0.0f);
  Steps(120);
  EXPECT_NEAR(Y(falling), 1.5f, 0.05f) << "stacked on it";
}

TEST_F(RestingBodyTest, ALayerChangeOfARestingFloorReachesItsFilter) {
  world().IgnoreLayerCollision(0, 5, true);
  Steps(100);
  ASSERT_TRUE(Body(crate).IsSleeping() && Body(held).IsSleeping());
  floor->SetLayer(5);  // nothing else wakes them: the floor's next sync must refilter it
  Steps(30);
  EXPECT_LT(Y(crate), 0) << "the floor no longer holds the crates";
  EXPECT_LT(Y(held), 0);
}


// Box2D wakes a sleeping stack from wherever it is touched, through the contacts between its crates;
// every crate it wakes must be written back by the step that moved it.
struct StackCase {
  const char* name;
  std::function<void(GameObject* shelf, GameObject* bottom)> wake;
};

class StackWakeTest : public PhysicsTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StackWakeTest, EveryCrateItWakesFollowsItsBody) {
  StaticBox("Floor", {0, -0.5f}, {40, 1});
  GameObject* shelf = StaticBox("Shelf", {0, 3.5f}, {4, 1});
  std::vector<GameObject*> stack;
  for (int i = 0; i < 3; ++i) stack.push_back(DynamicBox("Crate" + std::to_string(i), {0, 4.5f + 1.0f * i}, {1, 1}));
  Steps(150);
  for (GameObject* c : stack) ASSERT_TRUE(Body(c).IsSleeping());
  const float topBefore = stack.back()->transform().position().y;

  GetParam().wake(shelf, stack.front());
  bool woken = false;
  for (int step = 0; step < 80; ++step) {
    Steps(1);
    for (GameObject* c : stack) {
      woken = woken || !Body(c).IsSleeping();
      ASSERT_FLOAT_EQ(c->transform().position().x, Body(c).position().x) << c->name() << " after step " << step;
      ASSERT_FLOAT_EQ(c->transform().position().y, Body(c).position().y) << c->name() << " after step " << step;
    }
  }
  EXPECT_TRUE(woken);
  EXPECT_NE(stack.back()->transform().position().y, topBefore) << "the top crate moved with the rest";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StackWakeTest,
    ::testing::Values(
        StackCase{"ShelfGone", [](GameObject* shelf, GameObject*) { shelf->scene().Destroy(shelf); }},
        StackCase{"ShelfShapeOff",
                  [](GameObject* shelf, GameObject*) { shelf->GetComponent<BoxCollider2D>()->SetEnabled(false); }},
        StackCase{"ShelfLayerOff",
                  [](GameObject* shelf, GameObject*) {
                    PhysicsWorld::Of(shelf->scene()).IgnoreLayerCollision(0, 6);
                    shelf->SetLayer(6);
                  }},
        StackCase{"BottomPushed",
                  [](GameObject*, GameObject* bottom) {
                    bottom->GetComponent<Rigidbody2D>()->AddForce({300, 0}, ForceMode2D::Impulse);
                  }},
        StackCase{"HitFromTheSide",
                  [](GameObject* shelf, GameObject*) {
                    GameObject* ball = shelf->scene().CreateObject("Ball");
                    ball->transform().SetPosition({-1.6f, 4.5f, 0});
                    ball->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
                    ball->AddComponent<Rigidbody2D>()->SetVelocity({8, 0});
                  }},
        StackCase{"ShelfMoved",
                  [](GameObject* shelf, GameObject*) { shelf->transform().SetPosition({0.8f, 3.5f, 0}); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nr::test
