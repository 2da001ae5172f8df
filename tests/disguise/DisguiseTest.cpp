// The disguise: its shape, layer and speed, the hop or the push off a wall, its end by the clock or
// by the control, the cooldown, and what a trap hold, the Check pose and a death do to it.
#include "DisguiseFixture.h"
#include "platform/render/Sprite.h"

namespace nr::test {

// Disguised and Normal each test the whole state: flag, layer and which of the two shapes is
// active. They are not exact opposites, since a half-finished change satisfies neither, so tests
// assert the one they expect instead of negating the other.
class DisguiseTest : public DisguiseFixture {
 protected:
  void Toggle() { Tap("k"); }
  bool Disguised() const {
    return hero->isTransing && heroObject->layer() == NinjaMovementScript::kDisguisedLayer &&
           hero->Transformer->activeSelf() && !hero->ninjaroot->activeSelf();
  }
  // Normal also demands the ordinary speed, so a disguise that ends without giving it back fails
  // here.
  bool Normal() const {
    return !hero->isTransing && heroObject->layer() == NinjaMovementScript::kHeroLayer &&
           !hero->Transformer->activeSelf() && hero->ninjaroot->activeSelf() &&
           hero->PlayerSpeed == hero->PlayerSpeedtg;
  }
};

TEST_F(DisguiseTest, TheDisguiseLastsItsTimeWithTheSkillButtonsSwappedForItsIndicatorThenCoolsDown) {
  Start();
  const size_t puffs = Sounds("snow_puff");
  const float started = Now();
  Toggle();
  ASSERT_TRUE(Disguised());
  EXPECT_EQ(hero->PlayerSpeed, hero->PlayerSpeedTrans);
  // The end is kept as a point in time, not as a countdown; the tolerance of 0.02 is a little over
  // one frame of 1/60 s.
  EXPECT_NEAR(hero->tgtrans, started + hero->timeTrans, 0.02f);
  EXPECT_EQ(Sounds("snow_puff"), puffs + 1) << "a puff at the change of shape";
  // The indicator is visible, not merely active under a hidden parent.
  EXPECT_FALSE(Shown("Canvas/PlayButton/Skill"));
  EXPECT_TRUE(hub->Trans2CoolDown->gameObject().activeInHierarchy());
  EXPECT_TRUE(hub->isTrans2Fill);
  EXPECT_EQ(hub->t2time, hero->timeTrans);
  // The highest point over thirty steps is kept, because he may have landed again by the last of
  // them.
  const float ground = Pos().y;
  float top = ground;
  for (int i = 0; i < 30; ++i) {
    Steps(1);
    top = std::max(top, Pos().y);
  }
  EXPECT_GT(top - ground, 0.25f) << "the hop off the ground";

  ASSERT_TRUE(WaitUntil([&] { return !hero->isTransing; }, hero->timeTrans + 0.2));
  EXPECT_NEAR(Now(), started + hero->timeTrans, 0.05f);
  EXPECT_TRUE(Normal());
  EXPECT_EQ(Sounds("snow_puff"), puffs + 2);
  EXPECT_TRUE(Shown("Canvas/PlayButton/Skill"));
  EXPECT_FALSE(hub->Trans2CoolDown->gameObject().activeInHierarchy());
  EXPECT_TRUE(hub->isTransFill);
  EXPECT_EQ(hub->ttime, hero->TransCoolDown);
  // The cooldown counts from the end of the disguise, not from its start.
  EXPECT_NEAR(hero->timeToTrans, Now() + hero->TransCoolDown, 0.05f);
}

TEST_F(DisguiseTest, TogglingDuringTheCooldownDoesNothingAndTheDisguiseIsReadyWhenItEnds) {
  Start();
  Toggle();
  Frames(5);
  Toggle();
  ASSERT_TRUE(Normal()) << "the second press ends it early";
  // Copied before the refused press below. If that press restarted the cooldown, waiting for this
  // earlier time would not be enough and the last toggle would fail.
  const float readyAt = hero->timeToTrans;
  Frames(5);
  Toggle();
  EXPECT_TRUE(Normal()) << "cooling down";
  Seconds(readyAt - Now() + 0.05);
  Toggle();
  EXPECT_TRUE(Disguised());
}

TEST_F(DisguiseTest, AHoldOrTheCheckPoseBlocksTheStartButNotTheEndWhichThenSkipsTheHop) {
  struct Case {
    const char* name;
    // A pointer to the member lets both cases run through the same steps with a different flag.
    bool NinjaMovementScript::*flag;
  };
  for (const Case& c : {Case{"held by a trap", &NinjaMovementScript::Freezz},
                        Case{"in the Check pose", &NinjaMovementScript::Checking}}) {
    SCOPED_TRACE(c.name);
    Start();
    hero->*c.flag = true;
    Toggle();
    EXPECT_TRUE(Normal()) << "no disguise while held";
    hero->*c.flag = false;
    // This works at once after the refused press, so a refusal must not start a cooldown.
    Toggle();
    ASSERT_TRUE(Disguised());
    Steps(40);  // back on the ground after the hop
    hero->*c.flag = true;
    // With his speed set to zero, any upward speed measured below could only come from a hop at
    // the ending.
    body->SetVelocity({0, 0});
    Toggle();
    EXPECT_TRUE(Normal()) << "ending it always works";
    Steps(2);
    EXPECT_LT(Vel().y, 0.2f) << "no final hop";
  }
}

TEST_F(DisguiseTest, ADisguiseStartedOnAWallPushesHimOffItInsteadOfHopping) {
  Start("hero_wall.tmx");
  Teleport({12.6f, Pos().y});
  Steps(3);
  KeyDown("d");
  PressJump();
  ASSERT_TRUE(WaitUntil([&] { return hero->WallTouch; }, 1.0));
  // Letting go of the direction key first leaves the push as the only thing that drives him
  // sideways; the second check of WallTouch makes sure he still clings without it.
  KeyUp("d");
  Steps(3);
  ASSERT_TRUE(hero->WallTouch);
  ASSERT_FALSE(hero->PlayerLooksRight) << "he clings facing away from the wall on his right";
  Toggle();
  ASSERT_TRUE(hero->isTransing);
  Steps(1);
  EXPECT_LT(Vel().x, -1.0f) << "1000 away from the wall";
}

TEST_F(DisguiseTest, DeathEndsTheDisguiseAndTheRebirthMakesItReadyWithNoCooldownShowing) {
  Start();
  Toggle();
  ASSERT_TRUE(Disguised());
  hero->NinjaDiesKillZone();
  Steps(2);
  EXPECT_FALSE(hero->isTransing) << "the next physics step ends it";
  ASSERT_TRUE(WaitUntil([&] { return !hero->isDieing; }, 4.0));
  Seconds(1.6);  // the controls come back
  EXPECT_TRUE(Normal());
  // An ordinary ending would put this TransCoolDown seconds ahead; after a rebirth it must not lie
  // in the future.
  EXPECT_LE(hero->timeToTrans, Now());
  EXPECT_FALSE(hub->isTransFill);
  EXPECT_EQ(Fill(hub->TransCoolDown), 0);
  EXPECT_TRUE(Shown("Canvas/PlayButton/Skill"));
}

TEST_F(DisguiseTest, TheShapeIsTheSpriteStoredUnderTransInUse) {
  for (const char* shape : {"bienhinh_goccay", "bienhinh_da", "bienhinh_thung", "bienhinh_bui"}) {
    SCOPED_TRACE(shape);
    // Stored before Start, since the sprite is checked right after the level has loaded; each
    // shape therefore gets a load of its own.
    prefs().SetString("TransInUse", shape);
    Start();
    const SpriteRenderer* r = hero->Transformer->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(r && r->sprite);
    EXPECT_EQ(r->sprite->name, shape);
  }
}

}  // namespace nr::test
