// What soldiers see and how they strike: the watch band's borders, the disguise, the protected
// hero's sparks, the charging spear guard's blow at every step, and the gunner's shot.
#include <string>

#include "SoldierFixture.h"
#include "enemies/LinhCamKiem.h"
#include "enemies/LinhDash.h"
#include "enemies/LinhGacKK.h"
#include "enemies/LinhGacSung.h"
#include "platform/fx/ParticleSystem.h"

namespace nr::test {
namespace {

class SoldierSightTest : public SoldierFixture {
 protected:
  // A sword soldier at x 20 facing right, patrolling 18..22; its watch band is (outL, outR).
  LinhCamKiem* Guard(float outL, float outR) {
    auto* s = Spawn<LinhCamKiem>("LinhCamKiem", 20, Borders{18, 22, outL, outR});
    s->watchDistance = 8;
    s->speed = 0;  // standing, facing right
    return s;
  }
  bool SawHeroWithin(FootSoldier* s, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      Frames(1);
      if (s->canSeePlayer) return true;
    }
    return false;
  }
};

TEST_F(SoldierSightTest, TheWatchBandsBordersAreExclusive) {
  struct Case {
    float heroX;
    bool noticed;
  } cases[] = {{24.0f, true}, {25.0f, false}, {26.0f, false}, {24.9f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heroX);
    auto* s = Guard(10, 25);
    PlaceHero(c.heroX);
    EXPECT_EQ(SawHeroWithin(s, 0.2), c.noticed);
    scene().Destroy(&s->gameObject());
    Frames(1);
  }
}

TEST_F(SoldierSightTest, TheDisguiseFoolsTheSwordSoldierButNotTheDashSwordsman) {
  auto* sword = Guard(10, 30);
  hero->isTransing = true;
  PlaceHero(23);
  EXPECT_FALSE(SawHeroWithin(sword, 0.5));
  scene().Destroy(&sword->gameObject());

  auto* dash = Spawn<LinhDash>("LinhDash", 20, Borders{18, 22, 10, 30});
  dash->speed = 0;
  Toughen();
  const int before = health->currentHealth;
  EXPECT_TRUE(SawHeroWithin(dash, 0.5));
  Seconds(1.5);
  EXPECT_TRUE(dash->attacking || health->currentHealth < before);
  EXPECT_LT(health->currentHealth, before) << "the dash swordsman strikes the disguised hero";
}

TEST_F(SoldierSightTest, AProtectedHeroStruckByASwordShowsSparksAndTakesNothing) {
  auto* sword = Guard(10, 30);
  Shield();
  PlaceHero(21.4f);
  ParticleSystem* sparks = effects->TiaLua.get();
  ASSERT_TRUE(sparks);
  const int before = health->currentHealth;
  bool sparked = false;
  for (int i = 0; i < 90 && !sparked; ++i) {
    Frames(1);
    sparked = sparks->particleCount() > 0;
  }
  EXPECT_TRUE(sword->attacking);
  EXPECT_TRUE(sparked);
  EXPECT_EQ(health->currentHealth, before);
}

TEST_F(SoldierSightTest, AChargingSpearGuardStrikesAtEveryStepButNeverTheProtectedHero) {
  auto* spear = Spawn<LinhGacKK>("LinhGacKK", 20, Borders{18, 22, 10, 40});
  spear->speedFollow = 0;  // stands his ground so the hero stays in front of the spear
  spear->canSeePlayer = true;
  Toughen();
  PlaceHero(21.2f);
  Frames(3);
  const int steps = 25;  // 30 frames of 1/60 s hold 25 physics steps
  EXPECT_GE(HealthLosses(30), steps - 1);
  Shield();
  ParticleSystem* sparks = effects->TiaLua.get();
  EXPECT_EQ(HealthLosses(30), 0);
  EXPECT_EQ(sparks->particleCount(), 0) << "no sparks from a spear guard";
}

TEST_F(SoldierSightTest, TheGunnerShootsFromTheFullRangeOfHisGun) {
  auto* gun = Spawn<LinhGacSung>("LinhGacSung", 20, Borders{18, 22, 10, 40});
  gun->speed = gun->speedFollow = 0;
  Toughen();
  PlaceHero(20 + gun->attackDistance - 0.2f);
  const int before = health->currentHealth;
  Seconds(1.5);
  EXPECT_TRUE(gun->attacking);
  EXPECT_LT(health->currentHealth, before);
  bool shot = false;
  for (const auto& e : rt().events().events())
    shot = shot || (e.value("kind", "") == "sound" && e.value("clip", "") == "enemies/gun_shot");
  EXPECT_TRUE(shot);
}

}  // namespace
}  // namespace nr::test
