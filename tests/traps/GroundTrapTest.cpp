// The poison column's nozzle, the sprayer's timing, the sinking ground and the healing orb.
#include "TrapFixture.h"
#include "enemies/CotPhunDoc.h"
#include "enemies/CotPhunDocSole.h"
#include "enemies/DatTut.h"
#include "enemies/Orb.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collision2D.h"

namespace nr::test {

// These tests follow ground hazards and the orb through time: a state is set up, the clock is run
// to just before and just after a change is due, and both sides are checked. Parts are assigned
// before the first frame, so the components start with everything they need. Some steps come from
// the hero walking or being teleported, others from calling a component's method directly.
class GroundTrapTest : public TrapFixture {};

TEST_F(GroundTrapTest, ABoxOnTheNozzleTurnsTheStreamIntoAnOverflowUntilItLeaves) {
  Start();
  auto* column = Trap<CotPhunDoc>("Column", Pos() + Vec2{8, 0});
  column->Trigger = Child(column->gameObject(), "Nozzle", {0, 1});
  column->DocRoi = Child(column->gameObject(), "DocRoi");
  column->DocTran = Child(column->gameObject(), "DocTran");
  Frames(1);
  EXPECT_TRUE(column->DocRoi->activeSelf());
  EXPECT_FALSE(column->DocTran->activeSelf());
  // The box's underside is 1.1 units above the nozzle, so it has to be noticed from a distance and
  // not by touching.
  GameObject* box = Box("Box", Pos() + Vec2{8, 2.5f}, {0.8f, 0.8f});
  Frames(1);
  EXPECT_TRUE(column->bichan);
  EXPECT_FALSE(column->DocRoi->activeSelf());
  EXPECT_TRUE(column->DocTran->activeSelf());
  // Four units to the side is far clear of the nozzle for a box 0.8 wide.
  box->transform().SetPosition({Pos().x + 12, 2.5f, 0});
  Frames(2);
  EXPECT_FALSE(column->bichan) << "switches back once the box is gone";
  EXPECT_TRUE(column->DocRoi->activeSelf());
  EXPECT_FALSE(column->DocTran->activeSelf());
}

TEST_F(GroundTrapTest, ASprayerShowsItsDeadlyZoneDelaytAfterTheSprayAndHidesItAsLate) {
  Start();
  GameObject* o = Box("Sprayer", Pos() + Vec2{6, 0}, {});
  auto* spray = o->AddComponent<ParticleSystem>();
  spray->Stop();
  GameObject* zone = Child(*o, "DocSat");
  zone->SetActive(false);
  auto* sole = o->AddComponent<CotPhunDocSole>();
  sole->PhunPart = spray;
  sole->DocSat = zone;
  sole->PhunSau = true;
  // The spray is due at 1 s and its zone at 1.5 s. The checks fall at 0.9, 1.1 and 1.6 s; the stop
  // at 1.6 s then puts the zone's end at 2.1 s, between the checks at 2.0 and 2.2.
  sole->phunTime = 1;
  sole->delayt = 0.5f;
  Seconds(0.9);
  EXPECT_FALSE(spray->isPlaying());
  Seconds(0.2);
  EXPECT_TRUE(spray->isPlaying());
  EXPECT_FALSE(zone->activeSelf());
  Seconds(0.5);
  EXPECT_TRUE(zone->activeSelf());
  sole->NgungPhun();
  // Emission is checked and not isPlaying, since particles already in the air can keep a system
  // playing after it stops emitting.
  EXPECT_FALSE(spray->isEmitting());
  Seconds(0.4);
  EXPECT_TRUE(zone->activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(zone->activeSelf());
}

TEST_F(GroundTrapTest, SinkingGroundWaitsASecondIgnoresRepeatTouchesSinksToItsEndAndComesBackUp) {
  Start();
  GameObject* ground = Box("Sinking", Pos() + Vec2{5, -0.9f}, {3, 0.4f}, false);
  ground->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  auto* sink = ground->AddComponent<DatTut>();
  sink->speed = 1;
  sink->EndPos = Box("SinkEnd", Pos() + Vec2{5, -3.9f}, {});
  Frames(1);
  const Vec3 top = ground->transform().position();
  // The ground's top was level with his feet; now it stands 0.5 higher, so walking right he is
  // bound to run into it.
  ground->transform().SetPosition(top + Vec3{0, 0.5f, 0});  // raise it under the hero's path
  // The way back up ends at startPos, so it has to follow the move; otherwise the ground would
  // come to rest 0.5 lower.
  sink->startPos = ground->transform().position();
  KeyDown("d");
  ASSERT_TRUE(WaitUntil([&] { return sink->tg; }, 2.0)) << "he lands on it";
  KeyUp("d");
  const float touched = Now();
  Seconds(0.5);
  sink->OnCollisionEnter2D(Collision2D{.gameObject = heroObject});  // a second touch
  // The wait runs to 0.95 s after the first touch, whatever time has passed since. Had the second
  // touch at 0.5 s restarted the countdown, the ground would fall at 1.5 s and the check at 1.05 s
  // would fail.
  Seconds(touched + 0.95 - Now());
  EXPECT_FALSE(sink->falling) << "the countdown was not restarted, nor is it over";
  Seconds(0.1);
  EXPECT_TRUE(sink->falling);
  // From the raised start to SinkEnd is 3.5 units, so at a speed of 1 it arrives within the 4 s.
  Seconds(4);
  EXPECT_NEAR(ground->transform().position().y, sink->EndPos->transform().position().y, 1e-4f);
  sink->Up();
  Seconds(5);
  EXPECT_NEAR(ground->transform().position().y, sink->startPos.y, 1e-4f);
  EXPECT_FALSE(sink->tg) << "ready to sink again";
}

TEST_F(GroundTrapTest, AnOrbHealsOnePointEveryTenthOfASecondUpToFullWhileHeStandsInIt) {
  Start();
  hero->playerHealth->currentHealth = 95;
  GameObject* o = Box("Orb", Pos() + Vec2{3, 0}, {1, 2}, true);
  auto* glow = o->AddComponent<ParticleSystem>();
  auto* orb = o->AddComponent<Orb>();
  orb->parts = glow;
  Frames(1);
  Teleport({Pos().x + 3, Pos().y});
  ASSERT_TRUE(WaitUntil([&] { return orb->isInside; }, 0.5));
  EXPECT_EQ(Health(), 96) << "one point on entering";
  EXPECT_FLOAT_EQ(glow->shape.radius, Orb::kInsideRadius);
  // Ticks at 0.1 and 0.2 s after entering add two points to the 96; the third is not due yet.
  Seconds(0.25);
  EXPECT_EQ(Health(), 98);
  Seconds(1);
  EXPECT_EQ(Health(), 100) << "never above full";
  // Health is lowered again because at 100 an orb that went on healing from afar would not show.
  hero->playerHealth->currentHealth = 50;
  Teleport({Pos().x + 4, Pos().y});
  ASSERT_TRUE(WaitUntil([&] { return !orb->isInside; }, 0.5));
  Seconds(0.5);
  EXPECT_EQ(Health(), 50);
  EXPECT_FLOAT_EQ(glow->shape.radius, Orb::kOutsideRadius);
}

}  // namespace nr::test
