// The gunman and the archer on their firing lines: the gunman's bullet strikes a protected hero
// too, the archer's arrow kills regardless, both fire again after their cooldown, and which
// weapons kill each.
#include "EnemyFixture.h"
#include "effects/EffectController.h"
#include "enemies/EnemyKit.h"
#include "enemies/LineShooter.h"
#include "platform/fx/ParticleSystem.h"

namespace nr::test {
namespace {

class ShooterTest : public EnemyFixture {
 protected:
  // A shooter 6 units to the hero's left, its eye at the hero's height, aiming right at him.
  template <class T>
  T* Shooter(const std::string& prefab) {
    return SpawnAs<T>(prefab, {Pos().x - 6, Pos().y});
  }
  int Shots(LineShooter& s, double seconds) {
    int shots = 0;
    bool was = s.waiting;
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      Frames(1);
      if (was && !s.waiting) ++shots;
      was = s.waiting;
    }
    return shots;
  }
};

TEST_F(ShooterTest, TheGunmanStrikesAProtectedHeroAndKeepsFiring) {
  Protect();
  Sniper* s = Shooter<Sniper>("Sniper");
  EffectController* fx = FindEffects(scene());
  const int before = Health();
  ASSERT_TRUE(fx);
  EXPECT_EQ(Shots(*s, 4.5), 2) << "a shot, a 2 s cooldown, a shot";
  // The bullet drew blood on the hero even though his shield keeps the damage off.
  EXPECT_NEAR(fx->MauFiteu->transform().position().x, Pos().x, 0.6);
  EXPECT_EQ(Health(), before);
}

TEST_F(ShooterTest, ArrowsAndBulletsAgainstTheShield) {
  struct Case {
    const char* prefab;
    bool shielded;
    bool hurt;
  } cases[] = {{"Sniper", false, true}, {"Sniper", true, false}, {"BanTen", false, true}, {"BanTen", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefab) + (c.shielded ? " shielded" : " open"));
    Start();
    if (c.shielded) Protect();
    GameObject* go = Spawn(c.prefab, {Pos().x - 6, Pos().y});
    ASSERT_TRUE(go);
    const int before = Health();
    Seconds(1.0);
    EXPECT_EQ(Health() < before || hero->isDieing, c.hurt);
  }
}

TEST_F(ShooterTest, WhichWeaponsKillWhichShooter) {
  struct Case {
    const char* prefab;
    const char* message;
    bool dies;
  } cases[] = {{"Sniper", "Hit", true},     {"Sniper", "Hit2", true}, {"Sniper", "DashOver", true},
               {"Sniper", "Exp", true},     {"BanTen", "Hit", true},  {"BanTen", "Hit2", false},
               {"BanTen", "DashOver", false}, {"BanTen", "Exp", false}};
  float x = Pos().x + 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefab) + " " + c.message);
    auto* s = SpawnAs<LineShooter>(c.prefab, {x += 1, ground});
    Frames(2);
    s->gameObject().SendMessage(c.message, Vec2{});
    EXPECT_EQ(!s->alive, c.dies);
    if (c.dies) {
      EXPECT_TRUE(s->maufun->activeSelf());
    }
    EXPECT_TRUE(s->gameObject().activeInHierarchy()) << "the body stays";
  }
}

}  // namespace
}  // namespace nr::test
