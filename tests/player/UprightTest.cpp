// Knocked over on the ground, the hero gets back on his feet instead of lying pinned or spinning.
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

}  // namespace nr::test
