// The fliers: waking and sleeping at their reach, a side contact biting and a stomp from above
// killing and bouncing the hero, shurikens against each kind, the big flier's four children and
// the harmless health carrier.
#include "EnemyFixture.h"
#include "enemies/Flier.h"
#include "enemies/HPFlyDrogon.h"
#include "enemies/fireball.h"
#include "level/CucMau.h"
#include "level/HPFly.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/fx/ParticleSystem.h"

namespace nr::test {
namespace {

using FlierTest = EnemyFixture;

// Each kind is tried half a unit on either side of its reach, so for a reach of 13 it sleeps at
// 13.5 and wakes at 12.5. Sleeping is tested from 14 units, in two steps, because the distance is
// looked at only at intervals.
TEST_F(FlierTest, EachKindWakesAtItsReachAndSleepsAtTheNextCheckBeyondIt) {
  struct Case {
    const char* prefab;
    float reach;
  } cases[] = {{"Enemy_FlyA", 13}, {"Enemy_FlyingA", 10}, {"Enemy_FlyBoss", 13}};
  const float y = Pos().y;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefab);
    Flier* f = SpawnAs<Flier>(c.prefab, {Pos().x + c.reach + 0.5f, y});
    // A slow flier hardly changes the distance by itself once awake, so the positions set below
    // decide the result.
    f->speed = 0.2f;
    // The wait is long enough for a check to have happened; otherwise a flier that had not looked
    // yet would pass as one out of reach.
    Seconds(0.6);
    EXPECT_FALSE(f->EnemyAwake) << "half a unit beyond its reach";
    f->transform().SetPosition({Pos().x + c.reach - 0.5f, y, 0});
    Seconds(0.5);
    ASSERT_TRUE(f->EnemyAwake);
    EXPECT_GT(f->ParticleTrail->emissionRate, 0);
    f->transform().SetPosition({Pos().x + c.reach + 1, y, 0});
    // Two frames are shorter than the interval between checks, so the flier must still be awake
    // here although it is already out of reach.
    Frames(2);
    EXPECT_TRUE(f->EnemyAwake) << "until the next check";
    Seconds(0.5);
    EXPECT_FALSE(f->EnemyAwake);
    EXPECT_EQ(f->ParticleTrail->emissionRate, 0);
    scene().Destroy(&f->gameObject());
  }
}

// The two contacts need separate setups: the first flier comes at the hero's own height, the
// second waits under him and is landed on.
TEST_F(FlierTest, ASideContactBitesAndAStompKillsAndBounces) {
  Flier* side = SpawnAs<Flier>("Enemy_FlyA", {Pos().x + 3, Pos().y});
  const int before = Health();
  // Either outcome counts as a bite, since a hero who is dying need not show it as lowered health.
  ASSERT_TRUE(WaitUntil([&] { return Health() < before || hero->isDieing; }, 3.0)) << "bitten from the side";
  EXPECT_FALSE(side->EnemyDead);
  scene().Destroy(&side->gameObject());
  Seconds(2.5);

  // The bite may have left the hero hurt or dying, so the stomp starts from a fresh setup. The
  // kill count is read after it, to measure the rise of one from there.
  Start();
  const int kills = hero->dashOk;
  Ref<GameObject> below(Spawn("Enemy_FlyA", {Pos().x, Pos().y + 1.0f}));
  auto* f = below->GetComponent<Flier>();
  // Without speed the flier stays under the hero, who drops from 2.5 units above it.
  f->speed = 0;
  Teleport({Pos().x, Pos().y + 3.5f});
  bool bounced = false;
  // The upward speed is recorded at each poll, before the death is returned, because the bounce
  // may be seen in the very poll that ends the wait.
  ASSERT_TRUE(WaitUntil([&] {
    bounced |= Vel().y > 2;
    return f->EnemyDead;
  }, 2.0)) << "landed on from above";
  // Twelve frames are 0.2 s at 60 a second, just past the 0.15 s delay. From here on only the Ref
  // is asked, as the component goes with its object.
  Frames(12);
  EXPECT_FALSE(Alive(below)) << "removed 0.15 s after the stomp";
  EXPECT_TRUE(bounced || Vel().y > 0) << "the hero bounces up";
  EXPECT_EQ(hero->dashOk, kills + 1);
}

// The fliers stand 40 units away, far outside their reach, so contact with the hero cannot be what
// removes one. A kind expected to live has to survive all four messages.
TEST_F(FlierTest, OnlyTheCommonFlierFallsToAShuriken) {
  struct Case {
    const char* prefab;
    bool dies;
  } cases[] = {{"Enemy_FlyA", true}, {"Enemy_FlyingA", false}, {"Enemy_FlyBoss", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefab);
    Ref<GameObject> f(Spawn(c.prefab, {Pos().x + 40, Pos().y + 5}));
    // A spawned prefab runs its Start on the next frame, so the messages wait for that.
    Frames(1);
    for (const char* m : {"Hit", "Hit2", "DashOver", "Exp"}) f->SendMessage(m, Vec2{});
    Frames(2);
    EXPECT_EQ(!Alive(f), c.dies);
  }
}

TEST_F(FlierTest, TheBigFlierLeavesFourSmallOnesOnTheHerosDiagonals) {
  Ref<GameObject> boss(Spawn("Enemy_FlyBoss", {Pos().x + 30, Pos().y + 6}));
  Frames(2);
  boss->SendMessage("iDied");
  EXPECT_FALSE(Alive(boss));
  std::vector<Vec2> offsets;
  // No frame runs between the message and this search, so the small fliers are still where they
  // were put. With the hero at (10, 1), one could be at (12, 3) and another at (8, -1).
  for (GameObject* go : scene().objects())
    if (go->activeInHierarchy() && go->GetComponent<Enemy_FlyingA>())
      offsets.push_back(go->transform().position().xy() - Pos());
  ASSERT_EQ(offsets.size(), 4u);
  for (Vec2 d : offsets) {
    SCOPED_TRACE(testing::Message() << d.x << "," << d.y);
    EXPECT_NEAR(std::fabs(d.x), 2, 0.05);
    EXPECT_NEAR(std::fabs(d.y), 2, 0.05);
  }
}

TEST_F(FlierTest, ACarrierStruckTwiceDropsOneHealthPickupThatGivesALife) {
  auto* c = SpawnAs<HPFlyDrogon>("HPFlyDrogon", {Pos().x + 8, Pos().y + 3});
  const Ref<GameObject> carrier(&c->gameObject());
  Frames(1);
  EXPECT_FALSE(carrier->activeSelf()) << "off until the scene sends it";
  // A release line the hero stands in switches the carrier on, once.
  GameObject* line = scene().CreateObject("Release");
  line->transform().SetPosition(heroObject->transform().position());
  // The hero already stands inside this trigger, so the line fires without him moving. Its
  // collider must be off afterwards, which keeps a second contact from sending the carrier again.
  line->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
  line->AddComponent<HPFly>()->Dragon = carrier.get();
  Frames(3);
  ASSERT_TRUE(carrier->activeSelf());
  EXPECT_FALSE(line->GetComponent<BoxCollider2D>()->enabled());
  const float x0 = carrier->transform().position().x;
  Frames(10);
  EXPECT_LT(carrier->transform().position().x, x0) << "it flies left";
  const float y0 = carrier->transform().position().y;
  // Three blows arrive with no frame between them, yet exactly one orb may exist afterwards, so
  // the blows after the first must not drop another.
  for (const char* m : {"Hit", "Hit2", "DashOver"}) carrier->SendMessage(m, Vec2{});
  Frames(10);
  std::vector<GameObject*> orbs;
  for (GameObject* go : scene().objects())
    if (go->activeInHierarchy() && go->name() == "HealthOrb") orbs.push_back(go);
  ASSERT_EQ(orbs.size(), 1u);
  EXPECT_TRUE(orbs[0]->CompareTag("Soul")) << "the collector takes it as a life";
  EXPECT_TRUE(c->flyUp);
  EXPECT_FALSE(c->Chin->activeSelf());
  EXPECT_GT(carrier->transform().position().y, y0) << "it climbs away";
  // The orb falls to the ground, where it starts to pulse; walked into, it is one more life.
  const Ref<GameObject> orb(orbs[0]);
  auto* pulse = orb->GetComponent<CucMau>();
  ASSERT_TRUE(pulse && pulse->anim);
  EXPECT_FALSE(pulse->anim->enabled()) << "still while it falls";
  ASSERT_TRUE(WaitUntil([&] { return pulse->action; }, 3.0)) << "it lands";
  EXPECT_TRUE(pulse->anim->enabled());
  // Lives are read before the orb is brought to the hero, so the rise of one belongs to this
  // pickup. The Ref turns false once the orb is destroyed, which ends the wait below.
  const int lives = hub->Life;
  orb->transform().SetPosition(heroObject->transform().position() + Vec3{0, 1.5f, 0});
  ASSERT_TRUE(WaitUntil([&] { return !orb; }, 2.0)) << "collected";
  EXPECT_EQ(hub->Life, lives + 1);
}

// The left ball has 27 units to cover, from 2 ahead of the hero to 25 behind him, about 2.7 s at
// speed 10 and within the 4 s allowed. It must still exist at 24.8 units and be gone within the
// next 0.2 s.
TEST_F(FlierTest, AFireballIsRemovedOnlyTwentyFiveUnitsBehindTheHero) {
  Ref<GameObject> left(Spawn("Fireball", {Pos().x + 2, Pos().y + 6}));
  Ref<GameObject> right(Spawn("Fireball", {Pos().x - 20, Pos().y + 6}));
  right->transform().SetRotation(0);
  left->transform().SetRotation(180);
  // The ball switches itself off in its first frame, so that frame has to pass before the test
  // sets the speed and turns both on.
  Frames(1);
  left->GetComponent<fireball>()->flySpeed = 10;
  EXPECT_FALSE(left->activeSelf()) << "off until the scene switches it on";
  left->SetActive(true);
  right->SetActive(true);
  ASSERT_TRUE(WaitUntil([&] { return left->transform().position().x < Pos().x - 24.8f; }, 4.0));
  EXPECT_TRUE(Alive(left));
  ASSERT_TRUE(WaitUntil([&] { return !Alive(left); }, 0.2));
  Seconds(2);
  EXPECT_TRUE(Alive(right)) << "one flying right never goes";
}

}  // namespace
}  // namespace nr::test
