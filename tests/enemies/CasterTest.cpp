// The wave caster: its far likelier critical roll, its shot, and its burning wave's particles
// burning the hero.
#include "EnemyFixture.h"
#include "enemies/WaveHit.h"
#include "platform/fx/ParticleSystem.h"

namespace nr::test {
namespace {

using CasterTest = EnemyFixture;

TEST_F(CasterTest, AShurikenIsCriticalOnElevenRollsOfThirtyThree) {
  hub->crit = 10;
  WaveHit* w = SpawnAs<WaveHit>("WaveHit", {Pos().x - 20, ground});
  Frames(2);
  ASSERT_EQ(w->crit, 10);
  const int trials = 600;
  int critical = 0;
  for (int i = 0; i < trials; ++i) {
    w->EnemyDead = false;
    w->hp = 1000;
    w->gameObject().SendMessage("Hit", Vec2{});
    critical += w->EnemyDead;
  }
  // 11 of 33 is a third; the soldiers' roll over 99 would give a ninth.
  EXPECT_NEAR(critical / static_cast<double>(trials), 11.0 / 33.0, 0.06);
}

TEST_F(CasterTest, WithoutACriticalAShurikenCostsAHitPointAndTheLastKills) {
  hub->crit = -1;
  WaveHit* w = SpawnAs<WaveHit>("WaveHit", {Pos().x - 20, ground});
  const Ref<GameObject> caster(&w->gameObject());
  Frames(2);
  const int hp = w->hp;
  w->gameObject().SendMessage("Hit", Vec2{});
  EXPECT_EQ(w->hp, hp - 1);
  for (int i = 0; i < hp; ++i) w->gameObject().SendMessage("Hit", Vec2{});
  EXPECT_TRUE(w->EnemyDead);
  EXPECT_FALSE(w->part->isEmitting()) << "its wave stops";
  Seconds(3.1);
  EXPECT_FALSE(Alive(caster)) << "removed 3 s after dying";
}

TEST_F(CasterTest, ItsWaveBurnsTheHero) {
  SpawnAs<WaveHit>("WaveHit", {Pos().x - 2.5f, ground});
  const int before = Health();
  EXPECT_TRUE(WaitUntil([&] { return Health() < before || hero->isDieing; }, 4.0));
}

}  // namespace
}  // namespace nr::test
