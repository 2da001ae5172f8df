// Collision callbacks against merged tile ground: normals, stay on every step, exit on leaving,
// no snagging at tile seams, and who receives them.
#include <functional>

#include "PhysicsFixture.h"

namespace nr::test {
namespace {

// Frames (counted from 0) in which `kind` arrived.
std::vector<long> FramesOf(const ContactRecorder& r, const std::string& kind) {
  std::vector<long> frames;
  for (const auto& e : r.log)
    if (e.kind == kind) frames.push_back(e.frame);
  return frames;
}

struct LeaveCase {
  const char* name;
  std::function<void(GameObject* box, GameObject* floor)> leave;
};

class LeaveFloorTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveFloorTest, RestingBoxGetsEnterWithUpNormalStayEveryStepThenOneExit) {
  GameObject* floor = TileFloor("Floor", 20);
  floor->AddComponent<ContactRecorder>();
  GameObject* box = DynamicBox("Box", {5.5f, 0.6f}, {1, 1});
  Steps(40);  // falls 0.1 m, lands, settles and falls asleep

  const ContactRecorder& log = Log(box);
  ASSERT_EQ(log.Count("collision enter"), 1);
  const auto* enter = log.Last("collision enter");
  EXPECT_EQ(enter->other, "Floor");
  EXPECT_GE(enter->contacts, 1);
  EXPECT_NEAR(enter->normal.x, 0.0f, 1e-4f);
  EXPECT_NEAR(enter->normal.y, 1.0f, 1e-4f);
  // The floor hears the same contact with the normal pointing at itself.
  ASSERT_EQ(Log(floor).Count("collision enter"), 1);
  EXPECT_NEAR(Log(floor).Last("collision enter")->normal.y, -1.0f, 1e-4f);
  EXPECT_EQ(Log(floor).Last("collision enter")->other, "Box");

  // A stay in every frame after the enter, sleeping or not.
  std::vector<long> stays = FramesOf(log, "collision stay");
  ASSERT_FALSE(stays.empty());
  for (size_t i = 0; i < stays.size(); ++i) EXPECT_EQ(stays[i], enter->frame + 1 + static_cast<long>(i));
  EXPECT_EQ(stays.back(), rt->time().frameCount - 1);
  EXPECT_TRUE(Body(box).IsSleeping());

  GetParam().leave(box, floor);
  Steps(10);
  ASSERT_EQ(log.Count("collision exit"), 1);
  EXPECT_EQ(log.Last("collision exit")->contacts, 0);
  EXPECT_LT(FramesOf(log, "collision stay").back(), log.Last("collision exit")->frame);
  EXPECT_EQ(Log(floor).Count("collision exit"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveFloorTest,
    ::testing::Values(
        LeaveCase{"Jump", [](GameObject* box, GameObject*) { box->GetComponent<Rigidbody2D>()->SetVelocity({0, 6}); }},
        LeaveCase{"Lift", [](GameObject* box, GameObject*) { box->transform().SetPosition({5.5f, 3.0f}); }},
        LeaveCase{"ColliderOff", [](GameObject* box, GameObject*) { box->GetComponent<BoxCollider2D>()->SetEnabled(false); }},
        // The body goes and the collider stays, as static geometry: its shapes are built again.
        LeaveCase{"BodyOff", [](GameObject* box, GameObject*) { box->GetComponent<Rigidbody2D>()->SetEnabled(false); }},
        LeaveCase{"LayerOff",
                  [](GameObject* box, GameObject*) {
                    PhysicsWorld::Of(box->scene()).IgnoreLayerCollision(0, 5);
                    box->SetLayer(5);
                  }},
        // The contact goes on touching in Box2D; only the tracker's look at the flag ends it.
        LeaveCase{"FloorTurnsTrigger",
                  [](GameObject*, GameObject* floor) { floor->GetComponent<EdgeCollider2D>()->SetIsTrigger(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Pushes its body with a constant force every physics step.
class Pusher : public Component {
  NR_COMPONENT(Pusher, Component)
 public:
  static void Reflect(TypeBuilder<Pusher>&) {}
  Vec2 force{};
  void FixedUpdate() override { GetComponent<Rigidbody2D>()->AddForce(force); }
};

struct SlideCase {
  const char* name;
  float friction;
  Vec2 startVelocity;
  Vec2 push;
};

class SlideTest : public PhysicsTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideTest, BoxSlidesAcrossTileSeamsWithoutSnagging) {
  const SlideCase& c = GetParam();
  GameObject* floor = TileFloor("Floor", 40);
  floor->GetComponent<EdgeCollider2D>()->SetFriction(c.friction);
  GameObject* box = DynamicBox("Box", {1.5f, 0.5f}, {1, 1});
  box->GetComponent<BoxCollider2D>()->SetFriction(c.friction);
  Steps(40);  // settles to its resting depth
  Body(box).SetVelocity(c.startVelocity);
  box->AddComponent<Pusher>()->force = c.push;

  float restY = box->transform().position().y;
  float lastVx = Body(box).velocity().x;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    Vec2 v = Body(box).velocity();
    if (c.push.x == 0) EXPECT_NEAR(v.x, c.startVelocity.x, 1e-3f) << "step " << i;
    else EXPECT_GT(v.x, lastVx) << "step " << i;  // steadily accelerating: never caught
    EXPECT_NEAR(v.y, 0.0f, 0.02f) << "step " << i;
    EXPECT_NEAR(box->transform().position().y, restY, 0.01f) << "step " << i;
    lastVx = v.x;
  }
  EXPECT_GT(box->transform().position().x, 10.0f);  // it crossed many seams
  EXPECT_EQ(Log(box).Count("collision exit"), 0);
}

INSTANTIATE_TEST_SUITE_P(Floors, SlideTest,
                         ::testing::Values(SlideCase{"Frictionless", 0.0f, {4, 0}, {0, 0}},
                                           SlideCase{"PushedAgainstFriction", 0.4f, {0, 0}, {8, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, CallbacksReachColliderObjectAndBodyObjectEvenWhenDisabled) {
  GameObject* floor = TileFloor("Floor", 10);
  floor->AddComponent<ContactRecorder>();
  GameObject* hero = Object("Hero", {5, 1});
  hero->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
  auto* heroLog = hero->AddComponent<ContactRecorder>();
  heroLog->SetEnabled(false);  // disabled components hear contacts too
  GameObject* feet = Object("Feet", {0, -0.5f}, 0, &hero->transform());
  feet->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.2f});
  auto* feetLog = feet->AddComponent<ContactRecorder>();
  Steps(40);

  for (ContactRecorder* r : {heroLog, feetLog}) {
    ASSERT_EQ(r->Count("collision enter"), 1);
    EXPECT_EQ(r->Last("collision enter")->other, "Floor");
    EXPECT_NEAR(r->Last("collision enter")->normal.y, 1.0f, 1e-4f);
  }
  // Seen from the floor: the collider is the feet, the object is the hero's (the body's).
  const auto* floorSide = Log(floor).Last("collision enter");
  ASSERT_NE(floorSide, nullptr);
  EXPECT_EQ(floorSide->other, "Feet");
  EXPECT_EQ(floorSide->otherObject, "Hero");
  // The feet sit 0.5 m below the hero, 0.1 m tall, on ground at y = 0.
  EXPECT_NEAR(hero->transform().position().y, 0.6f, 0.03f);
}

TEST_F(PhysicsTest, SideContactNormalsPointFromTheOtherColliderToTheReceiver) {
  StaticBox("Wall", {0, 0}, {1, 4})->AddComponent<ContactRecorder>();
  GameObject* box = DynamicBox("Box", {3, 0}, {1, 1});
  Body(box).SetGravityScale(0);
  Body(box).SetVelocity({-5, 0});
  Steps(30);
  ASSERT_EQ(Log(box).Count("collision enter"), 1);
  EXPECT_NEAR(Log(box).Last("collision enter")->normal.x, 1.0f, 1e-4f);
  GameObject* wall = scene->Find("Wall");
  ASSERT_EQ(Log(wall).Count("collision enter"), 1);
  EXPECT_NEAR(Log(wall).Last("collision enter")->normal.x, -1.0f, 1e-4f);
}

}  // namespace
}  // namespace nr::test
