// The leaping launcher: the T key (or "Active" from a trigger line) throws it at its angle toward
// its target's side, its predictor marks where it will land, and it comes down there.
#include <cmath>

#include "EnemyFixture.h"
#include "enemies/jumpboss.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TrajectoryPredictor.h"

namespace nr::test {
namespace {

using LeaperTest = EnemyFixture;

TEST_F(LeaperTest, LeapsAtItsAngleTowardItsTargetAndLandsWhereItsMarkSaid) {
  struct Case {
    const char* how;
    float targetDx;  // the target's offset from the leaper
    float angle;     // the expected launch direction, degrees
  } cases[] = {{"T", 6, 60}, {"Active", -6, 120}, {"T", 0, 60}};
  float x = Pos().x + 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.how << " " << c.targetDx);
    GameObject* go = Spawn("jumpboss", {x, ground});
    auto* j = go->GetComponent<jumpboss>();
    auto* body = go->GetComponent<Rigidbody2D>();
    Seconds(0.5);
    const float sitting = go->transform().position().y;  // its centre, 0.52 above the floor
    ASSERT_TRUE(j->tp) << "a predictor added at start";
    EXPECT_FLOAT_EQ(j->tp->accuracy, 0.99f);
    EXPECT_EQ(j->tp->iterationLimit, 300);
    EXPECT_FALSE(j->landMark->activeSelf()) << "no mark while it sits";
    j->target->transform().SetPosition(go->transform().position() + Vec3{c.targetDx, 0, 0});
    if (std::string(c.how) == "T") Tap("T");
    else go->SendMessage("Active");
    Frames(1);
    const Vec2 v = body->velocity();
    EXPECT_NEAR(std::atan2(v.y, v.x) * 180 / 3.14159265f, c.angle, 3);
    EXPECT_NEAR(v.Length(), j->force, 0.6f);
    EXPECT_TRUE(j->flying);
    EXPECT_TRUE(j->landMark->activeSelf());
    const Vec2 mark = j->predictedLanding;
    EXPECT_NEAR(j->landMark->transform().position().x, mark.x, 0.05f);
    ASSERT_TRUE(WaitUntil([&] { return !j->flying; }, 4.0));
    EXPECT_FALSE(j->landMark->activeSelf());
    EXPECT_NEAR(go->transform().position().x, mark.x, 0.8f) << "it came down at the mark";
    EXPECT_NEAR(mark.y, sitting - 0.52f, 0.2f) << "the mark lies on the floor";
    EXPECT_NEAR(go->transform().position().y, sitting, 0.1f);
    scene().Destroy(go);
    x += 3;
  }
}

}  // namespace
}  // namespace nr::test
