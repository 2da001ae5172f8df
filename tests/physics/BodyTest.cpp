// Rigidbody2D: forces and impulses, mass, gravity scale, constraints, kinematic platforms,
// teleports, and colliders attached from child objects.
#include <functional>

#include "PhysicsFixture.h"

namespace nr::test {
namespace {

TEST_F(PhysicsTest, ForceActsDuringTheNextStepOnlyAndImpulseAtOnce) {
  GameObject* go = FloatingBox("Box", {0, 0}, 2);
  Rigidbody2D& rb = Body(go);
  go->GetComponent<BoxCollider2D>()->SetDensity(50);  // the body's mass field wins over density
  rb.AddForce({10, 0});
  rb.AddForce({10, 0});
  EXPECT_EQ(rb.velocity(), Vec2(0, 0));
  Steps(1);
  EXPECT_NEAR(rb.velocity().x, 20.0f / 2 * 0.02f, 1e-6f);
  Steps(1);
  EXPECT_NEAR(rb.velocity().x, 0.2f, 1e-6f);  // consumed by the step it acted in

  rb.AddForce({4, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb.velocity().x, 0.2f + 2.0f, 1e-6f);

  // A box of 1 x 1 and mass 2 has inertia 2 (1 + 1) / 12 about its centre.
  EXPECT_NEAR(rb.inertia(), 1.0f / 3.0f, 1e-5f);
  rb.SetAngularDrag(0);
  rb.AddTorque(1.0f);
  EXPECT_EQ(rb.angularVelocity(), 0.0f);
  Steps(1);
  EXPECT_NEAR(rb.angularVelocity(), 3.0f * 0.02f, 1e-4f) << "torque in degrees, like the angular velocity";
}

TEST_F(PhysicsTest, AutoMassComesFromDensityAndArea) {
  GameObject* go = FloatingBox("Box", {0, 0}, 1);
  go->GetComponent<BoxCollider2D>()->SetSize({2, 1});
  go->GetComponent<BoxCollider2D>()->SetDensity(3);
  Body(go).SetUseAutoMass(true);
  Body(go).AddForce({6, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(Body(go).mass(), 6.0f, 1e-4f);
  EXPECT_NEAR(Body(go).velocity().x, 1.0f, 1e-4f);
}

// A weapon's hit box on a child: switching it on, or turning a collider into a trigger, must not
// move the body's centre of mass nor change its mass or inertia; a body of triggers alone still
// gets a centre and an inertia from their areas.
TEST_F(PhysicsTest, TriggersAddNoMassAndDoNotShiftTheBalance) {
  for (bool autoMass : {false, true}) {
    SCOPED_TRACE(autoMass ? "auto mass" : "set mass");
    Reset(PhysicsSettings());
    GameObject* go = FloatingBox("Hero", {0, 0}, 2);
    Body(go).SetUseAutoMass(autoMass);
    Steps(1);
    const float mass = Body(go).mass(), inertia = Body(go).inertia();
    const Vec2 centre = Body(go).worldCenterOfMass();
    GameObject* blade = Object("Blade", {1.5f, 0.5f}, 0, &go->transform());
    auto* box = blade->AddComponent<BoxCollider2D>();
    box->SetSize({1.1f, 1.1f});
    box->SetIsTrigger(true);
    Steps(1);
    EXPECT_EQ(box->attachedRigidbody(), &Body(go));
    EXPECT_NEAR(Body(go).mass(), mass, 1e-5f);
    EXPECT_NEAR(Body(go).inertia(), inertia, 1e-5f);
    EXPECT_NEAR(Body(go).worldCenterOfMass().x, centre.x, 1e-5f);
    EXPECT_NEAR(Body(go).worldCenterOfMass().y, centre.y, 1e-5f);
    box->SetIsTrigger(false);  // a solid part does weigh
    EXPECT_GT(Body(go).worldCenterOfMass().x, centre.x + 0.2f);
  }
  GameObject* sensor = Object("Sensor", {5, 0});
  sensor->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  auto* zone = sensor->AddComponent<BoxCollider2D>();
  zone->SetOffset({0.5f, 0});
  zone->SetIsTrigger(true);
  EXPECT_NEAR(Body(sensor).worldCenterOfMass().x, 5.5f, 1e-4f);
  EXPECT_GT(Body(sensor).inertia(), 0);
}

class GravityScaleTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(GravityScaleTest, FallSpeedScalesWithGravityScale) {
  GameObject* go = DynamicBox("Box", {0, 10}, {1, 1});
  Body(go).SetGravityScale(GetParam());
  Steps(25);
  EXPECT_NEAR(Body(go).velocity().y, -9.81f * GetParam() * 0.5f, 1e-3f);
  if (GetParam() == 0) {
    EXPECT_EQ(go->transform().position().y, 10.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityScaleTest, ::testing::Values(0.0f, 1.0f, 2.5f, -1.0f));

// Shoves its body off-centre every step: it would both slide and spin.
class Shover : public Component {
  NR_COMPONENT(Shover, Component)
 public:
  static void Reflect(TypeBuilder<Shover>&) {}
  void FixedUpdate() override {
    auto* rb = GetComponent<Rigidbody2D>();
    rb->AddForceAtPosition({30, 30}, rb->position() + Vec2{0.5f, -0.5f});
  }
};

struct ConstraintCase {
  const char* name;
  RigidbodyConstraints2D constraints;
  bool xHeld, yHeld, rotationHeld;
};

class ConstraintTest : public PhysicsTest, public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(ConstraintTest, FrozenAxesHoldUnderForcesAndGravity) {
  const ConstraintCase& c = GetParam();
  GameObject* go = DynamicBox("Box", {0, 5}, {1, 1});
  go->AddComponent<Shover>();
  Body(go).SetConstraints(c.constraints);
  StaticBox("Wall", {3, 5}, {1, 10});  // something to push against, too
  Steps(40);
  Vec3 p = go->transform().position();
  EXPECT_EQ(p.x == 0.0f, c.xHeld) << p.x;
  EXPECT_EQ(p.y == 5.0f, c.yHeld) << p.y;
  EXPECT_EQ(go->transform().rotation() == 0.0f, c.rotationHeld) << go->transform().rotation();
  if (c.xHeld) {
    EXPECT_EQ(Body(go).velocity().x, 0.0f);
  }
  if (c.rotationHeld) {
    EXPECT_EQ(Body(go).angularVelocity(), 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ConstraintTest,
    ::testing::Values(ConstraintCase{"Free", RigidbodyConstraints2D::None, false, false, false},
                      ConstraintCase{"FreezeRotation", RigidbodyConstraints2D::FreezeRotation, false, false, true},
                      ConstraintCase{"FreezePositionX", RigidbodyConstraints2D::FreezePositionX, true, false, false},
                      ConstraintCase{"FreezePositionY", RigidbodyConstraints2D::FreezePositionY, false, true, false},
                      ConstraintCase{"FreezeAll", RigidbodyConstraints2D::FreezeAll, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Drives a kinematic body at a constant velocity with MovePosition.
class Mover : public Component {
  NR_COMPONENT(Mover, Component)
 public:
  static void Reflect(TypeBuilder<Mover>&) {}
  Vec2 speed{};
  Vec2 lastTarget{};
  void FixedUpdate() override {
    auto* rb = GetComponent<Rigidbody2D>();
    lastTarget = rb->position() + speed * runtime().DeltaTime();
    rb->MovePosition(lastTarget);
  }
};

class PlatformTest : public PhysicsTest, public ::testing::WithParamInterface<Vec2> {};

TEST_P(PlatformTest, KinematicMovePositionCarriesARestingBox) {
  GameObject* platform = StaticBox("Platform", {0, 0}, {4, 0.5f});
  platform->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  GameObject* box = DynamicBox("Box", {0, 0.76f}, {1, 1});
  Steps(30);
  Vec2 boxStart = box->transform().position().xy();

  auto* mover = platform->AddComponent<Mover>();
  mover->speed = GetParam();
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    Vec2 at = platform->transform().position().xy();
    ASSERT_NEAR(at.x, mover->lastTarget.x, 1e-4f) << "step " << i;  // reached its target in the step
    ASSERT_NEAR(at.y, mover->lastTarget.y, 1e-4f) << "step " << i;
  }
  // Friction brings the box up to the platform's speed within half a second (0.4 g), after
  // which it rides along; lifted, it rises with the platform at once.
  const Vec2 speed = GetParam();
  Vec2 moved = box->transform().position().xy() - boxStart;
  EXPECT_NEAR(Body(box).velocity().x, speed.x, 0.02f);
  EXPECT_NEAR(Body(box).velocity().y, speed.y, 0.02f);
  EXPECT_NEAR(moved.y, speed.y, 0.05f);
  EXPECT_GE(moved.x * speed.x, 0.7f * speed.x * speed.x);
  EXPECT_EQ(Log(box).Count("collision exit"), 0);
  EXPECT_EQ(Body(box).IsTouching(*platform->GetComponent<Collider2D>()), true);
}

INSTANTIATE_TEST_SUITE_P(Directions, PlatformTest, ::testing::Values(Vec2{2, 0}, Vec2{-1.5f, 0}, Vec2{0, 1}, Vec2{1, 1}));

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBodyKeepingItsVelocity) {
  GameObject* go = FloatingBox("Box", {0, 0}, 1);
  Body(go).SetVelocity({1, 0});
  Steps(1);
  go->transform().SetPosition({10, 3});
  Steps(1);
  EXPECT_NEAR(go->transform().position().x, 10.02f, 1e-5f);
  EXPECT_NEAR(go->transform().position().y, 3.0f, 1e-5f);
  EXPECT_NEAR(Body(go).velocity().x, 1.0f, 1e-6f);
  Body(go).SetPosition({-4, 0});
  EXPECT_EQ(go->transform().position().xy(), Vec2(-4, 0));
  EXPECT_EQ(Body(go).position(), Vec2(-4, 0));
}

void ExpectBounds(const Collider2D& c, Vec2 center, Vec2 size) {
  Bounds2D b = c.bounds();
  EXPECT_NEAR(b.center().x, center.x, 1e-4f);
  EXPECT_NEAR(b.center().y, center.y, 1e-4f);
  EXPECT_NEAR(b.size().x, size.x, 1e-4f);
  EXPECT_NEAR(b.size().y, size.y, 1e-4f);
}

TEST_F(PhysicsTest, ChildCollidersJoinTheParentBodyAtTheirRelativePoseAndScale) {
  GameObject* hero = Object("Hero", {0, 5});
  auto* rb = hero->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  GameObject* arm = Object("Arm", {2, 0}, 0, &hero->transform());
  arm->transform().SetLocalScale({2, 2, 1});
  auto* armBox = arm->AddComponent<BoxCollider2D>();
  armBox->SetOffset({0.25f, 0});
  GameObject* tail = Object("Tail", {-2, 0}, 0, &hero->transform());
  tail->transform().SetLocalScale({-1, 1, 1});
  auto* tailShape = tail->AddComponent<PolygonCollider2D>();
  tailShape->SetPoints({{0, 0}, {1, 0}, {0, 1}});

  EXPECT_EQ(armBox->attachedRigidbody(), rb);
  EXPECT_EQ(tailShape->attachedRigidbody(), rb);
  ExpectBounds(*armBox, {2.5f, 5}, {2, 2});          // offset and size scaled by 2
  ExpectBounds(*tailShape, {-2.5f, 5.5f}, {1, 1});   // mirrored: points to the left
  EXPECT_TRUE(tailShape->OverlapPoint({-2.2f, 5.2f}));
  EXPECT_FALSE(tailShape->OverlapPoint({-1.8f, 5.2f}));

  rb->SetVelocity({0, -1});
  Steps(50);  // the whole compound moves as one
  ExpectBounds(*armBox, {2.5f, 4}, {2, 2});
  hero->transform().SetRotation(90);
  arm->transform().SetLocalScale({1, 1, 1});
  world().SyncTransforms();
  ExpectBounds(*armBox, {0, 6.25f}, {1, 1});  // turned with the body, rebuilt at the new scale

  // Taking the body away leaves the colliders in place as static geometry.
  scene->Destroy(rb);
  Steps(1);
  EXPECT_EQ(armBox->attachedRigidbody(), nullptr);
  ExpectBounds(*armBox, {0, 6.25f}, {1, 1});
  EXPECT_EQ(world().Raycast({0, 10}, {0, -1}).collider, armBox);

  // Re-parenting a static collider under a body makes it part of that body.
  GameObject* other = Object("Other", {20, 0});
  auto* otherRb = other->AddComponent<Rigidbody2D>();
  arm->transform().SetParent(&other->transform());
  Steps(1);
  EXPECT_EQ(armBox->attachedRigidbody(), otherRb);
}

TEST_F(PhysicsTest, MirroredGroundLoopStillCollidesFromOutside) {
  GameObject* floor = TileFloor("Floor", 20);
  floor->transform().SetLocalScale({-1, 1, 1});  // now spans x = -20 .. 0, wound clockwise
  GameObject* box = DynamicBox("Box", {-5.5f, 1}, {1, 1});
  Steps(60);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
  ASSERT_EQ(Log(box).Count("collision enter"), 1);
  EXPECT_NEAR(Log(box).Last("collision enter")->normal.y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace nr::test
