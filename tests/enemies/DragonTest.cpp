// The dragons' damage rules: shurikens do nothing, a golden shuriken or the sword costs a hit point
// or kills on a critical roll, a dash kills; the dead stay where they fell.
#include <algorithm>

#include "EnemyFixture.h"
#include "enemies/DragonDie.h"
#include "enemies/DragonWalk.h"
#include "platform/core/ProximityWake.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/Collider2D.h"

namespace nr::test {
namespace {

using DragonTest = EnemyFixture;

// Spawns dragons at chosen distances from the hero, sends them damage messages or lets time run,
// and reads their hit points, death flag and position. The hub's critical threshold is set before
// a walking dragon is spawned, since the dragon has taken it over by the time it is checked; -1
// rules criticals out and 98 makes them certain. The later tests depend on distance: far away a
// walking dragon lies dormant, nearer it patrols, and close by it attacks.
TEST_F(DragonTest, WhatEachWeaponDoesToAWalkingDragon) {
  struct Case {
    const char* name;
    int crit;            // the hub's critical threshold
    const char* message;
    int times;
    bool dead;
    int hp;
  } cases[] = {
      {"ten shurikens", 98, "Hit", 10, false, 5},
      {"a blow, never critical", -1, "Hit2", 1, false, 4},
      {"a blow, always critical", 98, "Hit2", 1, true, 5},
      {"five blows", -1, "Hit2", 5, true, 1},
      {"a dash", -1, "DashOver", 1, true, 5},
      {"a blast", -1, "Exp", 1, true, 5},
  };
  float x = Pos().x + 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hub->crit = c.crit;
    DragonWalk* d = SpawnAs<DragonWalk>("DragonWalk", {x, ground + 0.5f});
    // Earlier dragons stay in the scene, so each new one is placed slightly further along.
    x += 0.01f;
    ASSERT_TRUE(d);
    Frames(2);
    EXPECT_EQ(d->crit, c.crit);
    for (int i = 0; i < c.times; ++i) d->gameObject().SendMessage(c.message, Vec2{x, ground});
    EXPECT_EQ(d->EnemyDead, c.dead);
    // Killing doesn't clear the hit points. A critical blow leaves all 5, and of five plain blows
    // four take 5 down to 1 and the fifth kills with 1 still showing.
    EXPECT_EQ(d->hp, c.hp);
    if (c.dead) {
      EXPECT_FALSE(d->GetComponent<Collider2D>()->enabled());
      Seconds(3);
      EXPECT_TRUE(d->gameObject().activeInHierarchy()) << "the body stays";
    }
  }
}

TEST_F(DragonTest, ADormantDragonIsParkedStillAnswersBlowsAndWakesWhenTheHeroComes) {
  hub->crit = -1;
  // Other objects may be parked already, so only the change from this count is checked.
  const size_t parkedBefore = scene().proximityWake().parked();
  const float x = Pos().x + 40;
  DragonWalk* d = SpawnAs<DragonWalk>("DragonWalk", {x, ground + 0.5f});
  Seconds(1);  // parked for good once Box2D has put its body to sleep (its moves wake it till then)
  EXPECT_FALSE(d->active);
  EXPECT_EQ(scene().proximityWake().parked(), parkedBefore + 1) << "its step is skipped";
  const Vec3 at = d->transform().position();
  Seconds(0.5);
  EXPECT_EQ(d->transform().position().x, at.x) << "no patrol while dormant";
  d->gameObject().SendMessage("Hit2", Vec2{x, ground});
  EXPECT_EQ(d->hp, 4) << "a blow still lands";
  // Only the hero is moved, from 40 units away to 30, so his approach alone must wake the dragon.
  body->SetPosition({x - 30, Pos().y});
  Frames(2);
  EXPECT_TRUE(d->active) << "30 units away is inside the window";
  EXPECT_EQ(scene().proximityWake().parked(), parkedBefore);
  EXPECT_FALSE(d->GetComponent<Rigidbody2D>()->isKinematic());
}

TEST_F(DragonTest, AFixedDragonDiesOnlyOfBlowsAndReportsNoKill) {
  DragonDie* d = SpawnAs<DragonDie>("DragonDie", {Pos().x + 5, ground});
  Frames(2);
  // The kill must leave this tally unchanged, and it is compared only after 1.5 s so that a late
  // report would show too.
  const int killsBefore = hero->dashOk;
  for (int i = 0; i < 10; ++i) d->gameObject().SendMessage("Hit", Vec2{});
  EXPECT_FALSE(d->EnemyDead);
  for (int i = 0; i < 4; ++i) d->gameObject().SendMessage("Hit2", Vec2{});
  // Its crit is 0: only a roll of 0 kills early, so four blows leave it alive or dead, never below 1.
  EXPECT_GE(d->hp, 1);
  // The dash must leave it dead whether or not one of the four blows already killed it.
  d->gameObject().SendMessage("DashOver");
  EXPECT_TRUE(d->EnemyDead);
  Seconds(1.5);
  EXPECT_EQ(hero->dashOk, killsBefore);
  EXPECT_TRUE(d->gameObject().activeInHierarchy());
}

TEST_F(DragonTest, AWalkingDragonChasesAndBitesAnUnprotectedHero) {
  DragonWalk* d = SpawnAs<DragonWalk>("DragonWalk", {Pos().x + 4, ground + 0.5f});
  Frames(2);
  // Read after the dragon has settled in for two frames, so the wait measures only what it does
  // from here on.
  const int before = Health();
  ASSERT_TRUE(WaitUntil([&] { return Health() < before; }, 8.0))
      << "the dragon's blow lands " << d->transform().position().x << "," << d->transform().position().y << " hero "
      << Pos().x << "," << Pos().y << " sees " << d->canSeePlayer << " attacking " << d->attacking;
  EXPECT_TRUE(d->canSeePlayer || d->attacking);
}

TEST_F(DragonTest, AWalkingDragonWithThePrefabsOwnBordersPatrolsWhereItWasPut) {
  const float x0 = Pos().x + 15;  // beyond its watch band
  DragonWalk* d = SpawnAs<DragonWalk>("DragonWalk", {x0, ground + 0.5f});
  ASSERT_TRUE(d);
  // Both ends start at the spawn point and widen with every frame, recording the full stretch
  // walked.
  float lo = x0, hi = x0;
  for (int f = 0; f < 900; ++f) {
    Frames(1);
    lo = std::min(lo, d->transform().position().x);
    hi = std::max(hi, d->transform().position().x);
  }
  // The borders must not travel with the dragon, or it would never reach one and would walk on
  // without turning.
  EXPECT_NEAR(d->boderInL->transform().position().x, x0 - 3, 0.01f) << "the borders stayed put";
  // The borders lie 3 units to either side; the extra 0.2 allows for a small overshoot before the
  // turn.
  EXPECT_GE(lo, x0 - 3.2f);
  EXPECT_LE(hi, x0 + 3.2f);
  // From the middle, one direction gives at most 3.2 units, so more than 4 proves that it turned
  // and crossed to the other side.
  EXPECT_GT(hi - lo, 4.0f) << "it walks from end to end";
}

}  // namespace
}  // namespace nr::test
