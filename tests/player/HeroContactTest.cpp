// How contacts are read: the normal classes, the watchdog that repairs a separation never reported,
// and the platform root that carries him on moving bodies.
#include "HeroFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "player/ContactNormals.h"
#include "player/NinjaPlatformRoot.h"

namespace nr::test {

// Each row of the table goes through three independent tests, so a normal may be in more than one
// class or in none. IsGround and IsGroundLike measure against a default GroundBox, while IsCeiling
// takes the normal alone. A row with all three flags false is what these tests treat as a wall.
TEST(ContactNormalsTest, NormalsSortIntoGroundCeilingAndWallAtTheBoxEdges) {
  struct Case {
    Vec2 n;
    bool ground, groundLike, ceiling;
  };
  // Rows come in pairs around an edge: x = 0.75 is still ground but x = -0.76 is only ground-like,
  // and y = -0.714 is a ceiling but y = -0.51 is not. Moving a limit in ContactNormals should flip
  // one row of a pair. The last row shows that a ceiling normal can even have a slightly positive
  // y.
  const Case cases[] = {
      {{0, 1}, true, true, false},
      {{0.75f, 0.6614f}, true, true, false},     // steepest ground on the right
      {{-0.76f, 0.6499f}, false, true, false},   // just too steep: ground-like only (y in the box)
      {{-1, 0}, false, false, false},            // a wall
      {{0.7f, -0.714f}, false, true, true},      // an overhang's underside
      {{0, -1}, false, true, true},              // a ceiling
      {{0.86f, -0.51f}, false, false, false},    // too steep for a ceiling: a wall
      {{0.3f, 0.09f}, false, true, true},        // nearly level, from the side: counts as ceiling
  };
  const GroundBox box;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n = (" << c.n.x << ", " << c.n.y << ")");
    EXPECT_EQ(ContactNormals::IsGround(c.n, box), c.ground);
    EXPECT_EQ(ContactNormals::IsGroundLike(c.n, box), c.groundLike);
    EXPECT_EQ(ContactNormals::IsCeiling(c.n), c.ceiling);
  }
  // The angle is in radians and turns counter-clockwise: (1, 0) by a quarter turn gives (0, 1).
  const Vec2 r = NinjaMovementScript::RotateThisVector({1, 0}, math::kPi / 2);
  EXPECT_NEAR(r.x, 0, 1e-6f);
  EXPECT_NEAR(r.y, 1, 1e-6f);
}

class HeroContactTest : public HeroFixture {};

TEST_F(HeroContactTest, TheWatchdogPutsHimBackInTheAirAfterFiveSilentSteps) {
  struct Case {
    const char* name;
    bool NinjaMovementScript::*state;
    std::vector<Ref<GameObject>> NinjaMovementScript::*list;
  };
  const Case cases[] = {
      {"standing, with the floor's separation lost", &NinjaMovementScript::IsGrounded,
       &NinjaMovementScript::GroundedToObjectsList},
      {"clinging, with the wall's separation lost", &NinjaMovementScript::WallTouch,
       &NinjaMovementScript::WalledToObjectsList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadSettled("hero_flat.tmx");
    ASSERT_EQ(hero->GroundedToObjectsList.size(), 1u);
    // Taken while he still stands on it, because the list no longer holds the floor once he has
    // left it.
    GameObject* floor = hero->GroundedToObjectsList[0].get();
    Teleport({10, 8});
    ASSERT_TRUE(WaitUntil([&] { return !hero->IsGrounded; }, 0.2));

    // The separation report never arrived: he still counts as touching the floor.
    hero->*c.state = true;
    (hero->*c.list).emplace_back(floor);
    // Both counters restart here, so that the steps below are counted from the forged contact and
    // not from the moment he left the floor.
    hero->ContactSilenceCounter = 0;
    hero->ContactStayCounter = 0;
    Steps(NinjaMovementScript::kSilentStepsAllowed);
    EXPECT_TRUE(hero->*c.state) << "four silent steps are tolerated";
    // One step past the allowance trips the watchdog. It clears both states and both lists,
    // whichever of the two was forged.
    Steps(1);
    EXPECT_FALSE(hero->IsGrounded);
    EXPECT_FALSE(hero->WallTouch);
    EXPECT_TRUE(hero->GroundedToObjectsList.empty());
    EXPECT_TRUE(hero->WalledToObjectsList.empty());
    EXPECT_TRUE(hero->DJ_available);
    EXPECT_EQ(hero->ContactSilenceCounter, 0);
    EXPECT_EQ(heroObject->transform().parent(), nullptr) << "off the platform root";
    const float y = Pos().y;
    Steps(10);
    EXPECT_LT(Pos().y, y - 0.1f) << "gravity is back";
  }
}

TEST_F(HeroContactTest, ThePlatformRootCarriesHimOnAMovingKinematicBody) {
  LoadSettled("hero_flat.tmx");
  GameObject* lift = scene().CreateObject("Lift");
  lift->SetTag("Wall");
  lift->transform().SetPosition({20, 4, 0});
  auto* liftBody = lift->AddComponent<Rigidbody2D>();
  liftBody->SetBodyType(RigidbodyType2D::Kinematic);
  lift->AddComponent<BoxCollider2D>()->SetSize({3, 0.4f});
  // He starts above the lift and drops onto it, so the contact comes from a real landing.
  Teleport({20, 5.2f});
  ASSERT_TRUE(WaitUntil([&] { return hero->IsGrounded; }, 1.0));
  Steps(3);
  ASSERT_EQ(hero->GroundedToObjectsList.size(), 1u);
  EXPECT_EQ(hero->GroundedToObjectsList[0].get(), lift);
  nr::NinjaPlatformRoot* root = hero->NinjaPlatformRoot.get();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->gameObject().name(), "NINJA_PlatformRoot");
  // The link has two parts: the root remembers the lift in RootedTo, and he becomes a child of the
  // root, not of the lift itself.
  EXPECT_EQ(root->RootedTo.get(), lift);
  EXPECT_EQ(heroObject->transform().parent(), &root->transform());

  liftBody->SetVelocity({2, 0});
  // He need not stand at the lift's centre, so the gap is measured first and must stay the same
  // while the lift goes from x = 20 to 22.
  const float offset = Pos().x - lift->transform().position().x;
  Seconds(1.0);
  EXPECT_NEAR(lift->transform().position().x, 22, 0.1f);
  EXPECT_NEAR(Pos().x - lift->transform().position().x, offset, 0.1f) << "he rode along";
  EXPECT_FLOAT_EQ(Vel().x, 0) << "without running himself";
  EXPECT_TRUE(hero->IsGrounded);

  PressJump();
  ASSERT_TRUE(WaitUntil([&] { return !hero->GroundedToObjectsList.size(); }, 0.5));
  EXPECT_EQ(heroObject->transform().parent(), nullptr) << "leaving the lift leaves the root";
}

}  // namespace nr::test
