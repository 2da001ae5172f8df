// Moving platforms shuttle between their start and MovePosition, turning exactly at both ends.
#include <cmath>

#include "CompanionFixture.h"
#include "enemies/MovingPlatform.h"

namespace nr::test {
namespace {

class MovingPlatformTest : public CompanionFixture {
 protected:
  void SetUp() override { Load("platform.json"); }
  // Steps until OnTheMove of `path` becomes `heading`; returns the steps taken, or -1 past `limit`.
  int StepsUntil(const std::string& path, bool heading, int limit = 1000) {
    auto* p = Get<MovingPlatform>(path);
    for (int i = 1; i <= limit; ++i) {
      Steps(1);
      if (p->OnTheMove == heading) return i;
    }
    return -1;
  }
};

TEST_F(MovingPlatformTest, TurnsAtBothEndsEvenWhenStepsNeverLandOnThem) {
  // Legs whose length is no whole number of steps: the raft moves by its kinematic body (4.1 units
  // at 0.026 a step), the lift by its transform (a 3.71-unit diagonal at 0.014 a step).
  struct Case {
    const char* path;
    Vec3 start, end;
    int legSteps;
    float tolerance;  // the body reaches its goal through the physics step, to rounding
  };
  const Case cases[] = {{"Raft", {0, 0, 0}, {4.1f, 0, 0}, 158, 1e-4f},
                        {"Lift", {-10, 0, 0}, {-8.3f, 3.3f, 0}, 266, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Load("platform.json");
    Steps(1);
    auto* p = Get<MovingPlatform>(c.path);
    EXPECT_EQ(p->StartPosition, c.start);
    EXPECT_EQ(p->EndPosition, c.end);
    for (int trip = 0; trip < 2; ++trip) {
      const int out = StepsUntil(c.path, true);
      ASSERT_GE(out, c.legSteps - 2);
      ASSERT_LE(out, c.legSteps + 1);
      EXPECT_NEAR(Pos(c.path).x, c.end.x, c.tolerance);
      EXPECT_NEAR(Pos(c.path).y, c.end.y, c.tolerance);
      ASSERT_EQ(StepsUntil(c.path, false), c.legSteps);
      EXPECT_NEAR(Pos(c.path).x, c.start.x, c.tolerance);
      EXPECT_NEAR(Pos(c.path).y, c.start.y, c.tolerance);
    }
  }
}

TEST_F(MovingPlatformTest, CarriesABodyRestingOnIt) {
  Steps(30);  // the crate settles on the raft and picks up its speed
  const float offset = Pos("Crate").x - Pos("Raft").x;
  const float x0 = Pos("Crate").x;
  Steps(100);
  EXPECT_NEAR(Pos("Crate").x - x0, 100 * 1.3f * 0.02f, 0.01f);
  EXPECT_NEAR(Pos("Crate").x - Pos("Raft").x, offset, 0.01f) << "it rides without slipping";
  // Each turn makes it slide a little on the raft, but it stays on and comes back with it.
  ASSERT_GT(StepsUntil("Raft", true), 0);
  ASSERT_GT(StepsUntil("Raft", false), 0);
  EXPECT_NEAR(Pos("Crate").y, 0.57f, 0.02f) << "still on top";
  EXPECT_LT(std::fabs(Pos("Crate").x - Pos("Raft").x), 1.2f);
}

}  // namespace
}  // namespace nr::test
