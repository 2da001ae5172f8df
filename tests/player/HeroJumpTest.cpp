// Jumps from the ground and in the air, the rise and its end at a ceiling, and what ignores them.
#include "HeroFixture.h"
#include "platform/anim/Animator.h"

namespace nr::test {

// The jump tests judge a rise by upward speed: more than 0.6 of JumpForce shortly after a press
// means that the press was accepted. AirJump packs this into one call that can be repeated, so a
// test can count how many presses work before one is refused.
class HeroJumpTest : public HeroFixture {
 protected:
  // Presses jump once he is falling; true when the press started a rise.
  bool AirJump() {
    // Waiting for a fall matters: an upward speed after the press can then only come from the
    // press, not from an earlier rise. EXPECT is used because ASSERT cannot return from a function
    // with a bool result.
    EXPECT_TRUE(WaitUntil([&] { return Vel().y < 0; }, 2.0));
    PressJump();
    Steps(1);
    return Vel().y > hero->JumpForce * 0.6f;
  }
};

TEST_F(HeroJumpTest, AJumpFromTheGroundRisesForAFixedTimeToAFewBodyHeights) {
  LoadSettled("hero_flat.tmx");
  const float y0 = Pos().y;
  PressJump();
  EXPECT_FALSE(hero->IsGrounded);
  EXPECT_EQ(hero->j2, 0);
  EXPECT_TRUE(hero->DJ_available);
  Steps(2);
  EXPECT_GT(Vel().y, hero->JumpForce * 0.6f);
  float apex = y0;
  // The condition also does the measuring: WaitUntil calls it once before each frame and once at
  // the end, so apex keeps the highest position sampled. He must already be off the ground here,
  // or the wait would end at once with apex still near y0.
  ASSERT_TRUE(WaitUntil([&] { apex = std::max(apex, Pos().y); return hero->IsGrounded; }, 3.0));
  EXPECT_GT(apex - y0, 2.5f);
  EXPECT_LT(apex - y0, 3.2f);
  EXPECT_EQ(hero->j2, 2) << "landing gives the late jump back";
}

TEST_F(HeroJumpTest, AirJumpsDependOnHowHeLeftTheGround) {
  struct Case {
    const char* name;
    const char* map;
    bool walkOff;
    int airJumps;  // presses in the air that start a rise before one is refused
  };
  const Case cases[] = {
      {"jumped from the ground: one double jump", "hero_flat.tmx", false, 1},
      {"walked off an edge: a late jump and a double jump", "hero_ledge.tmx", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadSettled(c.map);
    if (c.walkOff) {
      // Walking off leaves the ground without a jump press, so the late jump is still unspent. Two
      // air presses should then work, against one after a jump from the ground.
      KeyDown("d");
      ASSERT_TRUE(WaitUntil([&] { return !hero->IsGrounded; }, 3.0));
      KeyUp("d");
      EXPECT_EQ(hero->j2, 2);
      EXPECT_TRUE(hero->DJ_available);
    } else {
      PressJump();
    }
    for (int i = 0; i < c.airJumps; ++i) EXPECT_TRUE(AirJump()) << "air jump " << i + 1;
    // AirJump again waits until he falls; a refused press leaves him falling, so the speed check
    // fails and the result is false.
    EXPECT_FALSE(AirJump()) << "no jump is left";
    EXPECT_FALSE(hero->DJ_available);

    ASSERT_TRUE(WaitUntil([&] { return hero->IsGrounded; }, 4.0));
    // This press uses the jump from the ground, so the AirJump after it can only succeed through a
    // renewed double jump.
    PressJump();
    EXPECT_TRUE(AirJump()) << "landing gives the double jump back";
  }
}

TEST_F(HeroJumpTest, ACeilingEndsTheRiseAtOnce) {
  for (bool underCeiling : {false, true}) {
    SCOPED_TRACE(underCeiling ? "under the ceiling" : "in the open");
    LoadSettled("hero_flat.tmx");
    // Only x changes, so he stays at standing height; x = 43 is below the map's ceiling and x = 20
    // is in the open.
    Teleport({underCeiling ? 43.0f : 20.0f, Pos().y});
    Steps(3);
    PressJump();
    Steps(6);
    if (underCeiling) {
      EXPECT_EQ(hero->JumpForceCount, 0);
      EXPECT_LE(Vel().y, 0);
      EXPECT_LT(Pos().y + 0.75f, 3.05f) << "his head stays under the ceiling";
      EXPECT_FALSE(hero->WallTouch) << "a ceiling is not gripped";
    } else {
      // The open run is the control: after the same six steps the rise is still going, so the zero
      // count under the ceiling is not just a rise that ran out.
      EXPECT_GT(hero->JumpForceCount, 0);
      EXPECT_GT(Vel().y, hero->JumpForce * 0.6f);
    }
  }
}

TEST_F(HeroJumpTest, TrapHoldsTheCheckPoseAndTheDashIgnoreJumpsAndRunning) {
  struct Case {
    const char* name;
    bool NinjaMovementScript::*flag;
    bool standsStill;  // a dash carries him toward dashPos instead
  };
  const Case cases[] = {
      {"held by a trap", &NinjaMovementScript::Freezz, true},
      {"in the Check pose", &NinjaMovementScript::Checking, true},
      {"dashing", &NinjaMovementScript::dashing, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadSettled("hero_flat.tmx");
    // The flag is set only after the walk-in has ended, since LoadSettled needs him free to move
    // and land.
    hero->*c.flag = true;
    const Vec2 p = Pos();
    PressJump();
    // The jump is tried both by key and by calling the button handler directly, so a block on only
    // one of the two routes would be noticed.
    hero->Button_Jump_press();
    KeyDown("d");
    Seconds(0.3);
    EXPECT_TRUE(hero->IsGrounded);
    EXPECT_FALSE(hero->Btn_Jump_bool);
    EXPECT_EQ(hero->JumpForceCount, 0);
    EXPECT_NEAR(Pos().y, p.y, 0.01f);
    if (c.standsStill) {
      EXPECT_NEAR(Pos().x, p.x, 0.01f) << "no running either";
    }
    KeyUp("d");
  }
}

TEST_F(HeroJumpTest, TheAnimatorFollowsRunJumpFallAndLanding) {
  LoadSettled("hero_flat.tmx");
  Animator* anim = heroObject->FindChild("NinjaVisualRoot/ninjaroot/MySpriteOBJ")->GetComponent<Animator>();
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->stateName(), "Idle");
  KeyDown("d");
  Seconds(0.3);
  EXPECT_EQ(anim->stateName(), "Run");
  // The parameter is four times the squared speed, not the speed: running at 3 would give 36.
  EXPECT_NEAR(anim->GetFloat("HorizontalSpeed"), 4 * Vel().SqrLength(), 2.0f);
  EXPECT_TRUE(anim->GetBool("Grounded"));
  KeyUp("d");

  PressJump();
  // For kJumpAnimationHold steps after the press the parameter stays at zero, although he is
  // already rising.
  for (int step = 0; step < NinjaMovementScript::kJumpAnimationHold; ++step) {
    Steps(1);
    EXPECT_EQ(anim->GetFloat("HorizontalSpeed"), 0) << "step " << step;
  }
  Steps(1);
  // No direction is held now, so the value comes from the rise: the squared length counts vertical
  // speed too.
  EXPECT_GT(anim->GetFloat("HorizontalSpeed"), 0);
  EXPECT_FALSE(anim->GetBool("Grounded"));
  // The parameters are set by now; one more frame lets the animator change state from them.
  Frames(1);
  EXPECT_EQ(anim->stateName(), "Jump");
  ASSERT_TRUE(WaitUntil([&] { return anim->stateName() == "Fall"; }, 1.0));
  EXPECT_LT(anim->GetFloat("VerticalSpeed"), 0);
  ASSERT_TRUE(AirJump());
  Frames(1);
  EXPECT_EQ(anim->stateName(), "DoubleJump");
  ASSERT_TRUE(WaitUntil([&] { return hero->IsGrounded; }, 3.0));
  Frames(2);
  EXPECT_EQ(anim->stateName(), "Idle");
}

}  // namespace nr::test
