// Running: releasing the directions stops him at once; starting and turning give full speed at once.
#include "HeroFixture.h"

namespace nr::test {

// Most checks here run one frame and then one physics step after a key changes: the frame lets the
// update read the key, and the step lets the movement code act on it. Checking earlier could show
// the old speed.
class HeroRunTest : public HeroFixture {};

TEST_F(HeroRunTest, ReleasingTheDirectionStopsAtOnceOnTheGroundAndInTheAir) {
  for (bool airborne : {false, true}) {
    SCOPED_TRACE(airborne ? "in the air" : "on the ground");
    LoadSettled("hero_flat.tmx");
    KeyDown("d");
    Seconds(0.4);
    if (airborne) {
      PressJump();
      Steps(3);
      ASSERT_FALSE(hero->IsGrounded);
    }
    // Without real speed at this point, the stop checked below would prove nothing.
    ASSERT_GT(Vel().x, hero->maxVelocity * 0.9f);
    KeyUp("d");
    Frames(1);
    Steps(1);
    EXPECT_FLOAT_EQ(Vel().x, 0);
    EXPECT_TRUE(hero->stoping);
    const float x = Pos().x;
    Steps(5);
    EXPECT_NEAR(Pos().x, x, 1e-4f);
    // In the air case he must still be airborne after the last step, or the stop could be credited
    // to a landing.
    EXPECT_EQ(hero->IsGrounded, !airborne);
  }
}

TEST_F(HeroRunTest, StartingAndTurningGiveMaxVelocityAtOnceButNotWhileDisguised) {
  struct Case {
    const char* name;
    const char* runFirst;  // held for a while before the tested key, or null
    const char* key;
    bool disguised;
    float expectedSign;  // of the speed after one step; 0: no kick
    bool facesRight;
  };
  const Case cases[] = {
      {"start right", nullptr, "d", false, 1, true},
      {"start left", nullptr, "Left", false, -1, false},
      {"turn to the left", "d", "a", false, -1, false},
      {"turn to the right", "a", "Right", false, 1, true},
      {"start while disguised", nullptr, "d", true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadSettled("hero_flat.tmx");
    Teleport({20, Pos().y});
    Steps(2);
    if (c.runFirst) {
      KeyDown(c.runFirst);
      Seconds(0.3);
      // In the turning cases he is still moving the other way when the tested key goes down, so
      // the speed checked below cannot be left over from the first run.
      KeyUp(c.runFirst);
    }
    hero->isTransing = c.disguised;
    KeyDown(c.key);
    Frames(1);
    Steps(1);
    const float vx = Vel().x;
    // While disguised he gets no kick, so one step of force leaves him moving but below a tenth of
    // maxVelocity.
    if (c.expectedSign == 0) {
      EXPECT_LT(std::fabs(vx), hero->maxVelocity * 0.1f) << "only the running force acts";
      EXPECT_GT(vx, 0);
    } else {
      // Multiplying by the sign lets one range serve both directions: -maxVelocity times -1 is
      // again positive.
      EXPECT_GT(vx * c.expectedSign, hero->maxVelocity * 0.95f);
      EXPECT_LT(vx * c.expectedSign, hero->maxVelocity * 1.1f);
    }
    EXPECT_EQ(hero->PlayerLooksRight, c.facesRight);
    EXPECT_FALSE(hero->stoping);
    KeyUp(c.key);
  }
}

TEST_F(HeroRunTest, BothDirectionFlagsTogetherApplyNoRunningForce) {
  LoadSettled("hero_flat.tmx");
  hero->Button_Right_press();
  Seconds(0.5);
  // The flag is written directly, so both directions count as held. Unlike a release, which stops
  // him within a step, he only slows down over these ten steps.
  hero->Btn_Left_bool = true;
  const float vx = Vel().x;
  Steps(10);
  EXPECT_GT(Vel().x, 0) << "not stopped either";
  EXPECT_LT(Vel().x, vx * 0.9f) << "only the drag acts";
}

TEST_F(HeroRunTest, TheCameraTargetLeadsTheWayHeFacesAndComesHomeWhenHeDies) {
  LoadSettled("hero_flat.tmx");
  Transform& target = hero->camTarget->transform();
  const float lead = hero->camTargetStartPos.x;
  // A positive lead is needed because the checks below tell the sides apart by sign: lead when
  // facing right, -lead when facing left.
  ASSERT_GT(lead, 0);
  EXPECT_NEAR(target.localPosition().x, lead, 0.01f);
  KeyDown("a");
  Frames(2);
  KeyUp("a");
  EXPECT_FALSE(hero->PlayerLooksRight);
  // After two frames he already faces left while the target is still on the right, which rules out
  // a jump to the new side.
  EXPECT_GT(target.localPosition().x, 0) << "it eases over";
  Seconds(5);
  EXPECT_NEAR(target.localPosition().x, -lead, 0.1f);
  hero->isDieing = true;
  Seconds(5);
  EXPECT_NEAR(target.localPosition().x, 0, 0.1f);
}

}  // namespace nr::test
