// Walls: gripping, sliding, the wall jump and its grace time after sliding off.
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "platform/fx/ParticleSystem.h"
#include "player/NinjaPlatformRoot.h"

namespace nr::test {

class HeroWallTest : public HeroFixture {
 protected:
  static constexpr float kWallFace = 14.0f;  // the wall's left face in hero_wall.tmx

  // Jumps at the wall from just beside it, holding right, until he clings. Returns his vertical
  // speed in the step before the grip.
  float JumpAtTheWall() {
    LoadSettled("hero_wall.tmx");
    Teleport({12.6f, Pos().y});
    Steps(3);
    KeyDown("d");
    PressJump();
    float before = 0;
    EXPECT_TRUE(WaitUntil([&] {
      if (hero->WallTouch) return true;
      before = Vel().y;
      return false;
    }, 1.0));
    return before;
  }

  void ClingToTheWall() {
    JumpAtTheWall();
    KeyUp("d");
    Steps(3);
    ASSERT_TRUE(hero->WallTouch);
  }
};

TEST_F(HeroWallTest, TouchingAWallWhileRisingGripsItAndHeSlidesSlowly) {
  const float vyBefore = JumpAtTheWall();
  EXPECT_GT(vyBefore, 0) << "he was still rising";
  ASSERT_TRUE(hero->WallTouch);
  EXPECT_FALSE(hero->IsGrounded);
  EXPECT_FALSE(hero->PlayerLooksRight) << "he turns away from the wall";
  EXPECT_EQ(hero->WalledToObjectsList.size(), 1u);
  EXPECT_FALSE(hero->DJ_available);
  EXPECT_EQ(hero->WallGripParticles->emissionRate, hero->WallGripEmissionRate);
  ASSERT_TRUE(hero->NinjaPlatformRoot);
  EXPECT_EQ(heroObject->transform().parent(), &hero->NinjaPlatformRoot->transform()) << "he rides the wall's root";

  const float y = Pos().y;
  Seconds(0.5);
  EXPECT_TRUE(hero->WallTouch) << "still holding right: he stays on";
  EXPECT_FALSE(hero->PlayerLooksRight) << "holding toward the wall does not turn him on it";
  EXPECT_LT(Pos().y, y);
  EXPECT_GT(Pos().y, y - 0.6f) << "a slow slide, not a fall";
  EXPECT_NEAR(Pos().x, kWallFace - 0.34f, 0.1f);
}

TEST_F(HeroWallTest, OnAWallPressingAwayGivesNoSpeedKick) {
  ClingToTheWall();
  KeyDown("a");
  Frames(1);
  Steps(1);
  EXPECT_LT(std::fabs(Vel().x), hero->maxVelocity * 0.2f);
  KeyUp("a");
}

TEST_F(HeroWallTest, AWallJumpPushesHimAwayAndRestoresTheDoubleJump) {
  ClingToTheWall();
  KeyDown("a");
  PressJump();
  EXPECT_FALSE(hero->WallTouch);
  EXPECT_TRUE(hero->DJ_available);
  EXPECT_TRUE(hero->NoNeedForSafeJump_bool);
  Seconds(0.3);
  EXPECT_LT(Pos().x, kWallFace - 2.0f);
  EXPECT_GT(Vel().y, 0) << "still rising";
  EXPECT_LE(hero->walljump_count, 0) << "no grace after a real wall jump";
  EXPECT_FALSE(hero->NoNeedForSafeJump_bool);
  KeyUp("a");
}

TEST_F(HeroWallTest, AJumpSoonAfterSlidingOffAWallIsStillAWallJump) {
  struct Case {
    const char* name;
    double delay;  // seconds from leaving the wall to the press
    bool wallJump;
  };
  const Case cases[] = {
      {"at once", 0.0, true},
      {"within the grace time", 0.1, true},
      {"after the grace time", 0.25, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClingToTheWall();
    KeyDown("a");
    ASSERT_TRUE(WaitUntil([&] { return !hero->WallTouch; }, 1.0));
    KeyUp("a");
    EXPECT_NEAR(hero->walljump_count, NinjaMovementScript::kWallJumpGrace, 0.02f);
    EXPECT_TRUE(hero->DJ_available);
    Seconds(c.delay);
    ASSERT_FALSE(hero->WallTouch);
    ASSERT_FALSE(hero->IsGrounded);
    PressJump();
    Steps(1);
    EXPECT_GT(Vel().y, hero->JumpForce * 0.6f) << "the double jump rises either way";
    EXPECT_EQ(hero->DJ_available, c.wallJump) << "a wall jump gives the double jump back";
    EXPECT_EQ(hero->JumpParticles_wall->particleCount() > 0, c.wallJump);
  }
}

// The jump and the wall slide are heard: the jump source plays its clip at the jump, and the wall
// source its sliding loop while he clings.
TEST_F(HeroWallTest, TheJumpAndTheWallSlideAreHeard) {
  ClingToTheWall();
  auto clipsOf = [&](const std::string& source) {
    std::vector<std::string> clips;
    for (const auto& e : rt().events().events()) {
      const std::string path = e.value("source", "");
      if (e["kind"] == "sound" && path.size() >= source.size() &&
          path.compare(path.size() - source.size(), source.size(), source) == 0)
        clips.push_back(e["clip"]);
    }
    return clips;
  };
  EXPECT_EQ(clipsOf("/AudioSource_Jump"), std::vector<std::string>{"hero/jump"});
  EXPECT_EQ(clipsOf("/AudioSource_Wall"), std::vector<std::string>{"hero/wall_slide"});
}

}  // namespace nr::test
