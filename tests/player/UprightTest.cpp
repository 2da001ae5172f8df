// The hero keeps his feet: knocked over on the ground he gets up instead of lying pinned or spinning,
// and running off an edge he leaves it level instead of tipping over the corner.
#include "HeroFixture.h"

namespace nr::test {

class UprightTest : public HeroFixture {};

TEST_F(UprightTest, OnHisSideOnTheGroundHeGetsUpWithoutSpinning) {
  for (const float tilt : {90.0f, -90.0f, 60.0f, -30.0f}) {
    SCOPED_TRACE(tilt);
    LoadSettled("hero_flat.tmx");
    body->SetRotation(tilt);
    body->SetPosition(Pos() + Vec2{0, 0.2f});
    float fastest = 0;
    for (int i = 0; i < 90; ++i) {
      Frames(1);
      fastest = std::max(fastest, std::fabs(body->angularVelocity()));
    }
    EXPECT_NEAR(body->rotation(), 0, 3) << "standing again after 1.5 s";
    EXPECT_LT(fastest, 1500) << "degrees per second";
    EXPECT_TRUE(hero->IsGrounded);
  }
}

TEST_F(UprightTest, RunningOffALedgeHeStaysUpright) {
  LoadSettled("hero_ledge.tmx");
  KeyDown("d");
  float worst = 0;
  for (int i = 0; i < 240 && !(Pos().x > 24 && hero->IsGrounded && Pos().y < 3); ++i) {
    Frames(1);
    worst = std::max(worst, std::fabs(body->rotation()));
  }
  KeyUp("d");
  EXPECT_LT(worst, 30) << "degrees of tilt going over the edge";
  EXPECT_GT(Pos().x, 24);
}

}  // namespace nr::test
