// The insect swarm wakes and sleeps on its 0.5 s checks, chases while awake and stings on contact.
#include "EnemyFixture.h"
#include "enemies/OngDan.h"
#include "platform/audio/AudioSource.h"

namespace nr::test {
namespace {

using SwarmTest = EnemyFixture;

TEST_F(SwarmTest, WakesAtTenUnitsAndSleepsOnlyAtTheNextCheckPastThem) {
  OngDan* s = SpawnAs<OngDan>("OngDan", {Pos().x + 9.5f, Pos().y});
  s->speed = 0.5f;
  Frames(1);
  EXPECT_FALSE(s->EnemyAwake);
  ASSERT_TRUE(s->BuzzAudio);
  EXPECT_FALSE(s->BuzzAudio->isPlaying()) << "a sleeping swarm is silent";
  Seconds(0.52);
  ASSERT_TRUE(s->EnemyAwake) << "the first check, 0.5 s after start, finds the hero 9.5 units away";
  EXPECT_TRUE(s->BuzzAudio->isPlaying());
  const float x0 = s->transform().position().x;
  Frames(6);
  EXPECT_LT(s->transform().position().x, x0) << "it flies at the hero";
  // Carried 10.5 units away between checks, it keeps flying until the next check puts it to sleep.
  s->transform().SetPosition({Pos().x + 10.5f, Pos().y, 0});
  Frames(3);
  EXPECT_TRUE(s->EnemyAwake);
  EXPECT_LT(s->transform().position().x, Pos().x + 10.5f);
  Seconds(0.5);
  EXPECT_FALSE(s->EnemyAwake);
  EXPECT_FALSE(s->BuzzAudio->isPlaying());
  const float asleep = s->transform().position().x;
  Seconds(0.2);
  EXPECT_EQ(s->transform().position().x, asleep);
}

TEST_F(SwarmTest, StingsOnContactAndAnyWeaponKillsIt) {
  OngDan* s = SpawnAs<OngDan>("OngDan", {Pos().x + 3, Pos().y});
  const Ref<GameObject> stinger(&s->gameObject());
  const int before = Health();
  ASSERT_TRUE(WaitUntil([&] { return Health() < before || hero->isDieing; }, 5.0));
  ASSERT_TRUE(Alive(stinger));
  stinger->SendMessage("Hit", Vec2{});
  EXPECT_TRUE(stinger->GetComponent<OngDan>()->EnemyDead);
  Seconds(2.1);
  EXPECT_FALSE(Alive(stinger)) << "removed 2 s after dying";
  for (const char* message : {"Hit", "Hit2", "DashOver", "Exp"}) {
    SCOPED_TRACE(message);
    OngDan* other = SpawnAs<OngDan>("OngDan", {Pos().x + 20, Pos().y + 5});
    Frames(1);
    other->gameObject().SendMessage(message, Vec2{});
    EXPECT_TRUE(other->EnemyDead);
  }
}

TEST_F(SwarmTest, AKilledSwarmStingsNoMoreWhileItLingers) {
  OngDan* s = SpawnAs<OngDan>("OngDan", {Pos().x + 6, Pos().y});
  s->speed = 0;
  Frames(2);
  s->gameObject().SendMessage("Hit", Vec2{});
  ASSERT_TRUE(s->EnemyDead);
  // Carried into the hero while it lingers for its 2 s, it hurts him no more.
  const Ref<GameObject> dead(&s->gameObject());
  const int before = Health();
  dead->transform().SetPosition(heroObject->transform().position());
  Seconds(1);
  EXPECT_TRUE(Alive(dead));
  EXPECT_EQ(Health(), before);
  EXPECT_FALSE(hero->isDieing);
}

// The hit box is solid on the enemy hit-box layer, which the hero passes through but shurikens strike.
TEST_F(SwarmTest, AShurikenStrikesItsHitBox) {
  OngDan* s = SpawnAs<OngDan>("OngDan", {Pos().x + 4, Pos().y + 0.2f});
  s->AwakeDistance = 0;
  Frames(2);
  Tap("Return");
  ASSERT_TRUE(WaitUntil([&] { return s->EnemyDead; }, 1.5));
}

}  // namespace
}  // namespace nr::test
