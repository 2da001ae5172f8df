// The level camera follows its target in x only and drags the parallax layers by their factors.
#include <cmath>

#include "CompanionFixture.h"
#include "player/CameraFollowTarget.h"

namespace nr::test {
namespace {

// The tests load a small camera scene afresh, advance it by whole physics steps and compare world
// positions of the camera and the background layers. They cover the easing follow, the choice of a
// target when none is set, and the behaviour when layers or the target are missing.
class CameraFollowTargetTest : public CompanionFixture {
 protected:
  void SetUp() override { Load("camera.json"); }
  CameraFollowTarget* cam() { return Get<CameraFollowTarget>("Cam"); }
};

TEST_F(CameraFollowTargetTest, FollowsInXOnlyAndMovesEachLayerByItsShare) {
  const char* layers[] = {"Backgrounds/Sky",   "Backgrounds/Peaks",  "Backgrounds/Hills",
                          "Backgrounds/Grove", "Backgrounds/Bamboo", "Backgrounds/Mist"};
  Vec3 layerStart[6];
  for (int k = 0; k < 6; ++k) layerStart[k] = Pos(layers[k]);
  Transform& hero = Find("Hero")->transform();

  // One step from x 0 toward the target at x 2: 2 * FollowSpeed 2 * 0.02.
  Steps(1);
  EXPECT_NEAR(Pos("Cam").x, 0.08f, 1e-6f);

  // The hero climbs, falls and runs: the camera's height and depth never change.
  for (int i = 0; i < 200; ++i) {
    hero.SetPosition({i * 0.1f, 1 + 30 * std::sin(i * 0.2f), 0});
    Steps(1);
    const Vec3 c = Pos("Cam");
    ASSERT_EQ(c.y, 3.0f) << "step " << i;
    ASSERT_EQ(c.z, -10.0f) << "step " << i;
  }
  // The camera began at x 0, so its position is also the distance it travelled, which each layer's
  // shift is measured against. The hero ends at x 19.9.
  const float moved = Pos("Cam").x;
  EXPECT_GT(moved, 10.0f);
  EXPECT_LT(moved, 22.0f) << "it eases behind the target, it does not jump onto it";
  for (int k = 0; k < 6; ++k) {
    const Vec3 p = Pos(layers[k]);
    EXPECT_NEAR(p.x - layerStart[k].x, moved * CameraFollowTarget::kLayerFactors[k], 1e-3f) << layers[k];
    EXPECT_EQ(p.y, layerStart[k].y) << layers[k];
    EXPECT_EQ(p.z, layerStart[k].z) << layers[k];
  }
}

TEST_F(CameraFollowTargetTest, AnUnsetTargetIsTheCameraTargetMarkerElseThePlayer) {
  cam()->FollowTargetOBJ = nullptr;
  Steps(1);
  EXPECT_EQ(cam()->FollowTargetOBJ.get(), Find("Hero/camTarget"));

  // The first part has already filled in the target, so a fresh scene is needed. With the marker
  // inactive, the search falls through to the hero.
  Load("camera.json");
  cam()->FollowTargetOBJ = nullptr;
  Find("Hero/camTarget")->SetActive(false);
  Steps(1);
  EXPECT_EQ(cam()->FollowTargetOBJ.get(), Find("Hero"));
}

TEST_F(CameraFollowTargetTest, MissingLayersAndTargetAreSkipped) {
  // Cutting the list to two and clearing the second entry leaves the sky as the one layer to move.
  // The hills, third in the list, stay at their starting x of 2.
  cam()->BackgroundROOTS.resize(2);
  cam()->BackgroundROOTS[1] = nullptr;
  Steps(5);
  EXPECT_GT(Pos("Cam").x, 0.0f);
  EXPECT_GT(Pos("Backgrounds/Sky").x, 0.0f);
  EXPECT_EQ(Pos("Backgrounds/Hills").x, 2.0f);

  scene().Destroy(Find("Hero"));
  // This step lets the loss of the target take effect before the resting position is read.
  Steps(1);
  const float x = Pos("Cam").x;
  Steps(5);
  EXPECT_EQ(Pos("Cam").x, x) << "a lost target leaves the camera where it is";
}

}  // namespace
}  // namespace nr::test
