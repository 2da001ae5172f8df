// The dash: its refusals, the 0.4 s rush toward dashPos stopped by what is within a unit ahead, the
// "DashOver" strike around the hero, the kill report to the hub and the end of a jump rise.
#include "SkillFixture.h"

namespace nr::test {

class DashTest : public SkillFixture {
 protected:
  static constexpr int kEnemyLayer = 9;  // not in the hero's dashLayer

  void Dash() { Tap("l"); }
};

TEST_F(DashTest, ADashRushesTowardDashPosForFourTenthsAndStartsTheCooldownFill) {
  LoadSettled("hero_flat.tmx");
  const Vec2 p = Pos();
  const float pressed = Now();
  Dash();
  EXPECT_TRUE(hero->dashing);
  EXPECT_NEAR(hero->timeToDash, pressed + hero->DashCoolDown, 0.02f);
  EXPECT_EQ(Hub()->dtime, hero->DashCoolDown);
  EXPECT_TRUE(Hub()->isDashFill);
  EXPECT_NEAR(Hub()->timeDashFill, hero->timeToDash, 1e-4f);
  // The two waits bracket the end of the 0.4 s rush: at 0.36 s he must still be dashing, at 0.42 s
  // no longer.
  Seconds(0.36);
  EXPECT_TRUE(hero->dashing);
  EXPECT_NEAR(Vel().y, 0, 1e-4f) << "no gravity while dashing";
  Seconds(0.06);
  EXPECT_FALSE(hero->dashing);
  // Speed times duration gives the distance. He moves one physics step at a time, so the end may
  // fall up to two steps' travel to either side.
  EXPECT_NEAR(Pos().x - p.x, hero->dashSpeed * NinjaMovementScript::kDashSeconds, hero->dashSpeed * 2 * kStep);
  EXPECT_NEAR(Vel().x, 0, 1e-4f);
  EXPECT_FALSE(body->freezeRotation());
}

TEST_F(DashTest, ADashIsRefusedOnCooldownAndInTheCheckPose) {
  struct Case {
    const char* name;
    void (*set)(NinjaMovementScript&, float now);
  };
  const Case cases[] = {
      {"cooling down", [](NinjaMovementScript& h, float now) { h.timeToDash = now + 1; }},
      {"in the Check pose", [](NinjaMovementScript& h, float) { h.Checking = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded anew for each case: a timeToDash left in the future by the first would refuse the
    // second dash by itself and hide whether the Check pose does.
    LoadSettled("hero_flat.tmx");
    c.set(*hero, Now());
    // Taken after the case has set its state, so the comparison below shows that neither the key
    // nor the button call pushes the cooldown further out when refused.
    const float before = hero->timeToDash;
    Dash();
    hero->Button_Dash_press();
    EXPECT_FALSE(hero->dashing);
    EXPECT_EQ(hero->timeToDash, before);
    EXPECT_FALSE(Hub()->isDashFill);
  }
}

TEST_F(DashTest, ADashAgainstAWallStaysPutButStillLastsAndStrikesAllAround) {
  LoadSettled("hero_flat.tmx");
  const Vec2 p = Pos();
  // The wall is 0.6 wide and centred 0.9 ahead, so its near face is 0.6 away, within the unit that
  // stops a dash. The boxes behind are 0.4 wide: their near edges lie 0.8 and 1.8 from his centre,
  // one inside the 1.1 reach of the strike and one outside.
  HitRecorder* wall = Target("Wall", p + Vec2{0.9f, 0}, {.tag = "Wall", .size = {0.6f, 1.2f}});
  HitRecorder* behind = Target("Behind", p + Vec2{-1.0f, 0}, {.trigger = true});
  HitRecorder* far = Target("Far", p + Vec2{-2.0f, 0}, {.trigger = true});
  Steps(2);
  Dash();
  Seconds(0.36);
  EXPECT_TRUE(hero->dashing) << "a blocked dash still lasts 0.4 s";
  Seconds(0.06);
  EXPECT_FALSE(hero->dashing);
  EXPECT_NEAR(Pos().x, p.x, 0.05f);
  EXPECT_GT(wall->Count("DashOver"), 0);
  EXPECT_GT(behind->Count("DashOver"), 0) << "1.1 units reach behind him too";
  EXPECT_EQ(far->Count("DashOver"), 0);
}

TEST_F(DashTest, OnlyADashThatKilledReportsToTheHub) {
  struct Case {
    const char* name;
    bool kills;
  };
  for (const Case& c : {Case{"nothing dies", false}, Case{"two soldiers die", true}}) {
    SCOPED_TRACE(c.name);
    LoadSettled("hero_flat.tmx");
    const Vec2 p = Pos();
    // As triggers on a layer the dash ignores, the soldiers don't stop the rush, so it reaches the
    // second one too. Each adds one to dashOk at its first "DashOver", which makes 2; with a null
    // diesOfDash they only record.
    for (float dx : {2.0f, 4.0f})
      Target("Soldier", p + Vec2{dx, 0}, {.trigger = true, .layer = kEnemyLayer})->diesOfDash = c.kills ? hero : nullptr;
    Hub()->timeToTalk = -1;  // playerDashOk(2) always sets it
    Dash();
    Seconds(0.38);
    EXPECT_EQ(Hub()->timeToTalk, -1) << "not before the dash ends";
    Seconds(0.05);
    EXPECT_EQ(hero->dashOk, c.kills ? 2 : 0);
    // The dash ends at about 0.4 s and this runs at about 0.43 s, so the tolerance of 0.1 covers
    // the gap. Without a kill the -1 set above must survive.
    const float expected = c.kills ? Now() + 4 : -1.0f;
    EXPECT_NEAR(Hub()->timeToTalk, expected, 0.1f);
  }
}

TEST_F(DashTest, ADashEndsAJumpRise) {
  LoadSettled("hero_flat.tmx");
  const float y0 = Pos().y;
  PressJump();
  Steps(2);
  // Makes sure the rise is well under way, or the low apex below would prove nothing about the
  // dash.
  ASSERT_GT(Vel().y, hero->JumpForce * 0.6f);
  Dash();
  EXPECT_FALSE(hero->Btn_Jump_bool);
  float apex = Pos().y;
  // The condition also records the highest point at each poll. It asks for the dash to be over as
  // well as for ground contact, so the wait can't finish in mid-dash.
  ASSERT_TRUE(WaitUntil([&] { apex = std::max(apex, Pos().y); return hero->IsGrounded && !hero->dashing; }, 2.0));
  EXPECT_LT(apex - y0, 1.0f) << "a full rise goes above 2.5";
}

}  // namespace nr::test
