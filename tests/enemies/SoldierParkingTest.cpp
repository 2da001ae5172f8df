// A dormant soldier's body leaves Box2D once it sleeps (its box stays in the world on a shared
// static body), and comes back exactly as it was whenever anything needs it.
#include <box2d/box2d.h>

#include <functional>
#include <string>

#include "SoldierFixture.h"
#include "enemies/LinhCamKiem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace nr::test {
namespace {

// Puts one sword soldier into the parked state, where his Rigidbody2D has no Box2D body, and
// checks both sides of that state. While he is parked, raycasts, overlap queries and bounds must
// answer exactly as they do with his own body. A write, a move, a contact or the hero's approach
// must restore that body with the collider's fixture on it. The tests start from Parked(), and
// their queries are masked to one layer so that only colliders there can answer.
constexpr int kParkingSoldierLayer = 14;

class SoldierParkingTest : public SoldierFixture {
 protected:
  // A soldier far beyond the hero's window (he stands at x 5), left to fall asleep and park.
  LinhCamKiem* Parked(float x) {
    auto* s = Spawn<LinhCamKiem>("LinhCamKiem", x, Borders{x - 5, x + 5, x - 10, x + 10});
    PlaceHero(5);
    Seconds(1);
    EXPECT_FALSE(s->active);
    // EXPECT rather than ASSERT, because a fatal gtest assertion needs a void function and this
    // one returns the soldier.
    EXPECT_EQ(s->GetComponent<Rigidbody2D>()->box2dBody(), nullptr) << "its body is out of Box2D";
    return s;
  }
  PhysicsWorld& World() { return PhysicsWorld::Of(scene()); }
  // The ray is centred on x: for 55 it starts at 52 and ends at 58, at standing height.
  RaycastHit2D RayAcross(float x) { return World().Raycast({x - 3, kGroundY}, {1, 0}, 6, 1 << kParkingSoldierLayer); }
};

TEST_F(SoldierParkingTest, AParkedBoxAnswersQueriesAsItsOwnBodyDid) {
  auto* s = Parked(55);
  auto* body = s->GetComponent<Rigidbody2D>();
  auto* box = s->GetComponent<Collider2D>();
  // Counted while he is parked, so that the count rising by one below means his own body was added
  // and nothing else was.
  const int bodies = World().box2d().GetBodyCount();
  const RaycastHit2D parked = RayAcross(55);
  ASSERT_TRUE(parked) << "a shuriken's ray still meets it";
  EXPECT_EQ(parked.collider, box);
  EXPECT_EQ(parked.rigidbody, body);
  EXPECT_EQ(World().OverlapCircle(s->transform().position().xy(), 0.1f, 1 << kParkingSoldierLayer), box);
  const Bounds2D bounds = box->bounds();
  const Vec2 position = body->position();

  // A zero velocity changes no motion, so the position, the sleep state and the ray results can be
  // compared exactly with the parked ones.
  body->SetVelocity({0, 0});  // any write brings the body back, as it was
  b2Body* own = body->box2dBody();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(World().box2d().GetBodyCount(), bodies + 1);
  EXPECT_EQ(own->GetType(), b2_kinematicBody);
  EXPECT_FALSE(own->IsAwake());
  EXPECT_EQ(body->position().x, position.x);
  EXPECT_EQ(body->position().y, position.y);
  ASSERT_EQ(box->fixtures().size(), 1u);
  EXPECT_EQ(box->fixtures()[0]->GetBody(), own);
  EXPECT_EQ(box->fixtures()[0]->GetFilterData().categoryBits, parked.collider->fixtures()[0]->GetFilterData().categoryBits);
  const RaycastHit2D unparked = RayAcross(55);
  EXPECT_EQ(unparked.collider, box);
  // To the last bit: the parked box was met in its own body's frame.
  EXPECT_EQ(unparked.point.x, parked.point.x);
  EXPECT_EQ(unparked.point.y, parked.point.y);
  EXPECT_EQ(unparked.fraction, parked.fraction);
  EXPECT_EQ(box->bounds().min.x, bounds.min.x);
  EXPECT_EQ(box->bounds().max.y, bounds.max.y);
}

TEST_F(SoldierParkingTest, ItsBodyComesBackForAWriteAMoveABodyFallingOnItOrTheHero) {
  struct Case {
    const char* what;
    std::function<void(LinhCamKiem&)> act;
  };
  // Declared outside the cases because the lambdas fill them in by reference and the resting check
  // after the loop still reads them.
  GameObject* crate = nullptr;
  const LinhCamKiem* under = nullptr;
  const Case cases[] = {
      {"a write", [](LinhCamKiem& s) { s.GetComponent<Rigidbody2D>()->WakeUp(); }},
      {"a move",
       [this](LinhCamKiem& s) {
         s.transform().SetPosition(s.transform().position() + Vec3{0.5f, 0, 0});
         Frames(3);  // a fixed step
       }},
      {"a crate falling on it",
       [&](LinhCamKiem& s) {
         under = &s;
         crate = scene().CreateObject("Crate");
         crate->transform().SetPosition(s.transform().position() + Vec3{0, 3, 0});
         crate->AddComponent<Rigidbody2D>();
         crate->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
         // Must cover both the fall from 3 units up and the settling, since the final check reads
         // the crate's last height.
         Seconds(1.5);
       }},
      {"the hero coming",
       [&](LinhCamKiem& s) {
         PlaceHero(s.transform().position().x - 30);
         Frames(2);
       }},
  };
  float x = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh soldier, at x 55, 70, 85 and 100, because the action before it has
    // unparked the previous one.
    auto* s = Parked(x += 15);
    const Vec3 at = s->transform().position();
    c.act(*s);
    auto* body = s->GetComponent<Rigidbody2D>();
    ASSERT_NE(body->box2dBody(), nullptr);
    EXPECT_EQ(s->GetComponent<Collider2D>()->fixtures()[0]->GetBody(), body->box2dBody());
    if (std::string(c.what) == "a move") {
      EXPECT_EQ(body->position().x, at.x + 0.5f) << "the move was picked up";
    }
  }
  ASSERT_TRUE(crate && under);
  EXPECT_GT(crate->transform().position().y, under->GetComponent<Collider2D>()->bounds().max.y)
      << "the crate rests on the soldier, not in him";
}

TEST_F(SoldierParkingTest, ASoldierDestroyedWhileParkedLeavesNoShapeBehind) {
  auto* s = Parked(55);
  // Proves the box was there to begin with; without this the last check would also pass for a
  // soldier the ray never met.
  ASSERT_TRUE(RayAcross(55));
  scene().Destroy(&s->gameObject());
  Frames(2);
  EXPECT_FALSE(RayAcross(55));
}

}  // namespace
}  // namespace nr::test
