// The first level loads cleanly and its companions are wired: the camera follows the hero's camera
// target with six parallax layers, the raft is linked to its far end, the shield ring waits parked.
#include "CompanionFixture.h"
#include "enemies/MovingPlatform.h"
#include "player/CameraFollowTarget.h"
#include "player/Gravity.h"
#include "player/HamMo.h"
#include "player/VongBaoVe.h"

namespace nr::test {
namespace {

class Truc1CompanionsTest : public CompanionFixture {};

TEST_F(Truc1CompanionsTest, LoadsWithEveryCompanionWired) {
  LoadScene("Truc1");
  EXPECT_EQ(scene().buildIndex(), 1);
  Steps(3);
  for (const auto& e : rt().events().events()) EXPECT_NE(e.value("kind", ""), "error") << e.dump();

  GameObject* hero = scene().FindWithTag("Player");
  ASSERT_NE(hero, nullptr);
  auto* cam = scene().FindWithTag("Cam")->GetComponent<CameraFollowTarget>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->FollowTargetOBJ.get(), hero->FindChild("camTarget"));
  ASSERT_EQ(cam->BackgroundROOTS.size(), 6u);
  for (const auto& layer : cam->BackgroundROOTS) EXPECT_TRUE(layer);

  auto* raft = Get<MovingPlatform>("Props/Raft");
  ASSERT_NE(raft, nullptr);
  EXPECT_EQ(raft->MovePosition.get(), Find("Props/RaftEnd"));
  EXPECT_NE(Get<Gravity>("Props/BlackHole"), nullptr);
  EXPECT_NE(Get<HamMo>("Props/CellarDoor"), nullptr);
  EXPECT_EQ(Pos("ShieldRing"), VongBaoVe::kParking);
}

TEST_F(Truc1CompanionsTest, TheCameraKeepsItsHeightWhileTheHeroRunsIn) {
  LoadScene("Truc1");
  const Vec3 start = Pos("Cam");
  Seconds(2);
  EXPECT_EQ(Pos("Cam").y, start.y);
  EXPECT_GT(Pos("Cam").x, start.x + 3) << "the hero walks in to the right during the fade and the camera follows";
  const float moved = Pos("Cam").x - start.x;
  EXPECT_NEAR(Pos("Backgrounds/Sky").x, 0.8f * moved, 1e-3f);
  EXPECT_NEAR(Pos("Backgrounds/Mist").x, 0.15f * moved, 1e-3f);
}

}  // namespace
}  // namespace nr::test
