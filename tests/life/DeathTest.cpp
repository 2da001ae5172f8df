// The death sequence: remains by cause, the lift out of sight, the way back to the checkpoint and
// the rebirth, or the hub's offer when no life is left.
#include <cmath>

#include "LifeFixture.h"
#include "player/CameraFollowTarget.h"
#include "player/XacChetChay.h"
#include "platform/anim/Animator.h"
#include "platform/fx/ParticleSystem.h"

namespace nr::test {

class DeathTest : public LifeFixture {};

TEST_F(DeathTest, WithLivesLeftHeIsBackAtTheCheckpointAfterTwoSecondsAndRebornAfterThree) {
  Start();
  const Vec3 checkpoint{Pos().x - 3, Pos().y + 0.5f, 0};
  hero->ActiveCheckpoint = checkpoint;
  const float follow = hero->cameraScript->FollowSpeed;
  const int lives = hub->Life;
  hero->timeToDash = Now() + 100;
  const float died = Now();
  hero->NinjaDies();
  hero->playerHealth->currentHealth = 0;
  hero->iDie("");
  EXPECT_EQ(hub->Life, lives - 1);
  EXPECT_FALSE(hub->PlayCanvas->activeSelf()) << "controls taken away";
  EXPECT_NEAR(hero->tgbv, died + 5, 0.05f);

  Seconds(2.05);
  EXPECT_NEAR(Pos().x, checkpoint.x, 0.05f);
  EXPECT_GT(Pos().y, checkpoint.y + 10) << "still high above the level";
  EXPECT_EQ(hero->cameraScript->FollowSpeed, follow + 3);

  Seconds(1.0);
  EXPECT_FALSE(hero->isDieing);
  EXPECT_NEAR(Pos().x, checkpoint.x, 0.2f);
  EXPECT_NEAR(Pos().y, checkpoint.y, 0.5f);
  EXPECT_EQ(hero->cameraScript->FollowSpeed, follow);
  EXPECT_EQ(Health(), 100);
  EXPECT_LE(hero->timeToDash, Now()) << "the dash is ready at once";
  EXPECT_LE(hero->timeToTrans, Now());
  EXPECT_EQ(heroObject->layer(), NinjaMovementScript::kHeroLayer);
  EXPECT_FALSE(hub->dieing);

  EXPECT_FALSE(hub->PlayCanvas->activeSelf());
  Seconds(1.6);
  EXPECT_TRUE(hub->PlayCanvas->activeSelf()) << "controls back 1.5 s after the rebirth";
}

TEST_F(DeathTest, AHitWithinFiveSecondsOfADeathDoesNothing) {
  Start();
  hero->NinjaBiChay2();
  Seconds(4.5);
  ASSERT_FALSE(hero->isDieing) << "reborn";
  hero->NinjaBiXien();
  EXPECT_EQ(Health(), 100);
  Seconds(0.6);
  hero->NinjaBiXien();
  EXPECT_LT(Health(), 100);
}

TEST_F(DeathTest, WithTheLastLifeGoneTheHubsOfferComesAfterOneSecondInsteadOfARebirth) {
  Start();
  hub->Life = 1;
  const float diedAt = Pos().y;
  hero->NinjaBiChay2();
  EXPECT_EQ(hub->Life, 0);
  Seconds(0.95);
  EXPECT_FALSE(hub->HoiSinhCanvas->activeSelf());
  Seconds(0.8);  // the hub opens its board 0.7 s after it hears
  EXPECT_TRUE(hub->HoiSinhCanvas->activeSelf());
  Seconds(3);
  EXPECT_TRUE(hero->isDieing) << "no rebirth without a rescue";
  EXPECT_GT(Pos().y, diedAt + 60) << "he stays out of sight while the board is open";
}

TEST_F(DeathTest, TheRemainsFollowTheCause) {
  Start();
  hub->Life = 5;  // three deaths, each followed by a rebirth
  GameObject* ragdoll = scene().CreateObject("Ragdoll");
  ragdoll->SetActive(false);
  hero->ragdoll1 = ragdoll;
  auto ragdolls = [&] {
    int n = 0;
    for (GameObject* o : scene().objects()) n += o != ragdoll && o->name() == "Ragdoll" && o->activeSelf() && !o->destroyRequested();
    return n;
  };
  hero->iDie("arrow");
  EXPECT_EQ(ragdolls(), 1) << "an arrow leaves a ragdoll";
  Seconds(3.1);
  EXPECT_EQ(ragdolls(), 0) << "gone after 3 s";

  Seconds(2.5);
  heroObject->transform().SetLocalScale({0.2f, 0.2f, 1});
  hero->isDieing = false;
  hero->iDie("BlackHole");
  EXPECT_EQ(heroObject->transform().localScale().x, 1.0f) << "the black hole's shrink is undone";
  EXPECT_EQ(ragdolls(), 0);

  XacChetChay* corpse = hero->caiXac.get();
  if (!corpse) GTEST_SKIP() << "this level has no corpse";
  Seconds(3.5);
  const Vec2 at = Pos();
  hero->isDieing = false;
  hero->iDie("Doc");
  EXPECT_TRUE(corpse->gameObject().activeSelf());
  EXPECT_NEAR(corpse->transform().position().x, at.x, 0.05f);
  EXPECT_EQ(ragdolls(), 0);
  Seconds(3.1);
  EXPECT_FALSE(corpse->gameObject().activeSelf()) << "hidden at the rebirth";
}

// The opening fade's end makes the level start the first rebirth point only while he is alive and
// no checkpoint has set one: a death in the walk-in (he is then 70 units up) must not put the
// rebirth in the sky, and a checkpoint taken in the walk-in stays his.
TEST_F(DeathTest, TheOpeningFadeKeepsACheckpointAndADeathInTheWalkInFromMovingTheRebirthPoint) {
  struct Case {
    const char* name;
    bool dies, takesCheckpoint;
  };
  for (const Case& c : {Case{"dies in the walk-in", true, false}, Case{"takes a checkpoint in the walk-in", false, true}}) {
    SCOPED_TRACE(c.name);
    LoadTestFile("levels/hero_flat.tmx", "Test", 5);
    Frames(2);
    heroObject = scene().FindWithTag("Player");
    hero = heroObject->GetComponent<NinjaMovementScript>();
    body = heroObject->GetComponent<Rigidbody2D>();
    const Vec3 start = hero->ActiveCheckpoint;
    const Vec3 lantern{start.x - 2, start.y, 0};
    if (c.takesCheckpoint) hero->EnterCheckPoint(lantern);
    if (c.dies) hero->NinjaBiChay2();
    Seconds(MainEventsLog::kFadeSeconds + 0.1);
    EXPECT_EQ(hero->ActiveCheckpoint, c.takesCheckpoint ? lantern : start);
    if (!c.dies) continue;
    Seconds(3.0);
    EXPECT_FALSE(hero->isDieing);
    EXPECT_NEAR(Pos().y, start.y, 0.5f) << "reborn on the ground, not in the sky";
  }
}

// While he waits out a death he neither moves nor spins, so he comes back upright.
TEST_F(DeathTest, HeWaitsOutADeathWithoutSpinning) {
  Start();
  body->SetAngularVelocity(720);
  hero->NinjaBiChay2();
  ASSERT_TRUE(hero->isDieing);
  float turned = 0;
  for (int i = 0; i < 20; ++i) {
    Steps(1);
    turned = std::max(turned, std::fabs(heroObject->transform().rotation()));
  }
  EXPECT_EQ(body->angularVelocity(), 0);
  EXPECT_LT(turned, 15.0f) << "degrees";
  Seconds(3.0);
  ASSERT_FALSE(hero->isDieing);
  EXPECT_LT(std::fabs(heroObject->transform().rotation()), 15.0f);
}

// His trail streams behind him while he runs, not while he stands, and is hidden while he is dead.
TEST_F(DeathTest, HisTrailFollowsHisRunAndIsHiddenWhileHeIsDead) {
  Start();
  ASSERT_TRUE(hero->trainLine);
  auto* trail = hero->trainLine->GetComponent<ParticleSystem>();
  ASSERT_TRUE(trail);
  Seconds(0.5);
  EXPECT_EQ(trail->particleCount(), 0) << "standing still";
  KeyDown("d");
  Seconds(0.3);
  EXPECT_GT(trail->particleCount(), 3);
  KeyUp("d");
  hero->NinjaBiChay2();
  EXPECT_FALSE(hero->trainLine->activeSelf());
  Seconds(3.1);
  ASSERT_FALSE(hero->isDieing);
  EXPECT_TRUE(hero->trainLine->activeSelf());
  Seconds(0.3);
  EXPECT_EQ(trail->particleCount(), 0) << "the way back to the checkpoint leaves no trail";
}

}  // namespace nr::test
