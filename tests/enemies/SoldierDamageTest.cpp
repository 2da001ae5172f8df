// How soldiers answer the weapons: the shuriken's critical roll and hit points per kind, the
// messages that kill at once, a single death and kill report, and damage taken while dormant.
#include <string>

#include "SoldierFixture.h"
#include "enemies/LinhCamKiem.h"
#include "enemies/LinhDash.h"
#include "enemies/LinhGacKK.h"
#include "enemies/LinhGai.h"
#include "enemies/LinhNemBom.h"
#include "platform/anim/Animator.h"
#include "platform/core/ProximityWake.h"
#include "platform/core/SceneJson.h"
#include "platform/physics/Collider2D.h"
#include "player/Shuriken.h"

namespace nr::test {
namespace {

class SoldierDamageTest : public SoldierFixture {};

constexpr Borders kWide{10, 20, 5, 25};

struct ShurikenCase {
  const char* kind;
  int hp;
  int hubCrit;
  int hitsToKill;  // shuriken hits until it dies
  bool critical;   // the kill shows the critical-hit label
};

TEST_F(SoldierDamageTest, ShurikenHitsFollowTheCriticalRollAndHitPoints) {
  const ShurikenCase cases[] = {
      {"LinhCamKiem", 1, -1, 1, false},  // no roll can be critical: the last hit point
      {"LinhCamKiem", 3, -1, 3, false},
      {"LinhCamKiem", 3, 98, 1, true},   // every draw of 0..98 is critical
      {"LinhDash", 2, 98, 2, false},     // never critical
      {"LinhGai", 3, 29, 3, false},      // the shield soldier's threshold is 30 lower
      {"LinhGai", 3, 128, 1, true},
      {"LinhGacKK", 2, -1, 2, false},
      {"LinhNemBom", 2, -1, 2, false},
      {"LinhNemBom", 2, 98, 1, true},
  };
  float x = 15;
  for (const ShurikenCase& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " hp " + std::to_string(c.hp) + " crit " + std::to_string(c.hubCrit));
    hub->crit = c.hubCrit;
    GameObject* soldier = SpawnObject(c.kind, x += 3);
    if (auto* s = soldier->GetComponent<FootSoldier>()) {
      s->boderInL = s->boderOutL = Marker("l", x - 2);
      s->boderInR = s->boderOutR = Marker("r", x + 2);
      s->hp = c.hp;
    } else {
      soldier->GetComponent<LinhNemBom>()->hp = c.hp;
    }
    Frames(2);
    const int killsBefore = hero->dashOk;
    int hits = 0;
    bool dead = false;
    while (!dead && hits < 10) {
      soldier->SendMessage("Hit", Vec2{x, 2});
      ++hits;
      auto* s = soldier->GetComponent<FootSoldier>();
      dead = s ? s->EnemyDead : soldier->GetComponent<LinhNemBom>()->EnemyDead;
    }
    EXPECT_EQ(hits, c.hitsToKill);
    EXPECT_EQ(hero->dashOk, killsBefore + 1) << "one kill report";
  }
}

TEST_F(SoldierDamageTest, TheSwordADashAndABlastKillAtOnceAndOnlyOnce) {
  for (const char* message : {"Hit2", "DashOver", "Exp"}) {
    SCOPED_TRACE(message);
    auto* s = Spawn<LinhCamKiem>("LinhCamKiem", 15, kWide);
    s->hp = 5;
    Frames(2);
    const int kills = hero->dashOk;
    s->gameObject().SendMessage(message, Vec2{15, 2});
    s->gameObject().SendMessage("DashOver");  // a second touch of the same dash step
    s->gameObject().SendMessage("Hit", Vec2{15, 2});
    EXPECT_TRUE(s->EnemyDead);
    EXPECT_EQ(hero->dashOk, kills + 1);
    EXPECT_FALSE(s->GetComponent<Collider2D>()->enabled()) << "the corpse is no longer struck";
    const Ref<GameObject> corpse(&s->gameObject());
    Seconds(3.1);
    EXPECT_FALSE(corpse) << "removed 3 s later";
  }
}

TEST_F(SoldierDamageTest, ADormantSoldierStaysPutAndStillAnswersDamage) {
  auto* s = Spawn<LinhCamKiem>("LinhCamKiem", 60, Borders{55, 65, 50, 70});
  PlaceHero(5);
  Seconds(0.5);
  EXPECT_FALSE(s->active);
  EXPECT_TRUE(s->GetComponent<Rigidbody2D>()->isKinematic());
  EXPECT_FALSE(s->anim->gameObject().activeSelf()) << "the visual is hidden";
  const float x = s->transform().position().x;
  Seconds(0.5);
  EXPECT_FLOAT_EQ(s->transform().position().x, x) << "no patrol while dormant";
  s->gameObject().SendMessage("Hit2", Vec2{60, 2});
  EXPECT_TRUE(s->EnemyDead);

  auto* awake = Spawn<LinhCamKiem>("LinhCamKiem", 36, Borders{31, 41, 26, 46});
  Seconds(0.2);
  EXPECT_TRUE(awake->active) << "31 units away is inside the window";
  PlaceHero(80);
  Seconds(0.2);
  EXPECT_FALSE(awake->active);
  PlaceHero(40);
  Seconds(0.2);
  EXPECT_TRUE(awake->active);
  EXPECT_FALSE(awake->GetComponent<Rigidbody2D>()->isKinematic());
  EXPECT_TRUE(awake->anim->enabled());
}

// Parked soldiers keep their colliders in the world: a weapon's ray still meets them however far
// the hero is (the shuriken here flies beside the soldier, 50 units from the hero).
TEST_F(SoldierDamageTest, AParkedSoldierIsStillStruckByAShurikenAndWakesWhenTheHeroComes) {
  hub->crit = -1;
  const size_t parkedBefore = scene().proximityWake().parked();
  auto* s = Spawn<LinhCamKiem>("LinhCamKiem", 55, Borders{50, 60, 45, 65});
  s->hp = 3;
  PlaceHero(5);
  Seconds(1);  // parked for good once Box2D has put his body to sleep (its moves wake him till then)
  ASSERT_FALSE(s->active);
  EXPECT_EQ(scene().proximityWake().parked(), parkedBefore + 1) << "its step is skipped";

  const Prefab* prefab = rt().resources().Get<Prefab>("FiTieu");
  ASSERT_TRUE(prefab);
  SceneJsonLoader loader(scene(), game.types(), rt().resources());
  GameObject* blade = loader.InstantiatePrefab(*prefab);
  auto* shuriken = blade->GetComponent<Shuriken>();
  ASSERT_TRUE(shuriken);
  shuriken->dirF = Shuriken::DirFly::Right;
  blade->transform().SetPosition({55 - 0.45f, kGroundY, 0});
  blade->SetActive(true);  // as a throw does
  Frames(3);
  EXPECT_EQ(s->hp, 2) << "the blade's ray met the parked soldier";
  EXPECT_FALSE(blade->activeSelf()) << "and stopped there";
  EXPECT_FALSE(s->active) << "a hit does not wake him";

  PlaceHero(25);  // 30 units away: inside the window
  Frames(2);
  EXPECT_TRUE(s->active);
  EXPECT_EQ(scene().proximityWake().parked(), parkedBefore);
  EXPECT_FALSE(s->GetComponent<Rigidbody2D>()->isKinematic());
}

TEST_F(SoldierDamageTest, ANonLethalShurikenTurnsThePatrolOrTheSpearGuardsTowardTheHero) {
  hub->crit = -1;
  auto* sword = Spawn<LinhCamKiem>("LinhCamKiem", 15, kWide);
  auto* spear = Spawn<LinhGacKK>("LinhGacKK", 15, kWide);
  auto* shield = Spawn<LinhGai>("LinhGai", 15, kWide);
  for (FootSoldier* s : std::initializer_list<FootSoldier*>{sword, spear, shield}) s->hp = 5;
  PlaceHero(3);
  Frames(2);
  ASSERT_EQ(sword->target.get(), sword->boderInL.get());
  sword->gameObject().SendMessage("Hit", Vec2{});
  EXPECT_EQ(sword->target.get(), sword->boderInR.get()) << "the patrol reverses";
  sword->target = sword->player;  // chasing: a hit does not turn him
  sword->gameObject().SendMessage("Hit", Vec2{});
  EXPECT_EQ(sword->target.get(), sword->player.get());

  spear->target = spear->boderInR;
  spear->gameObject().SendMessage("Hit", Vec2{});
  EXPECT_EQ(spear->target.get(), spear->boderInL.get()) << "the hero is on the left";
  shield->canSeePlayer = true;
  shield->gameObject().SendMessage("Hit", Vec2{});
  EXPECT_EQ(shield->target.get(), shield->boderOutL.get()) << "chasing: the outer border on the hero's side";
  EXPECT_FALSE(shield->up) << "a hit lowers the shield";
}

}  // namespace
}  // namespace nr::test
