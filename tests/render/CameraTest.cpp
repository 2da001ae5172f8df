// The main camera choice and the world/screen conversions at the 1280x720 reference canvas.
#include "RenderFixture.h"

namespace nr::test {
namespace {

// Checks how a camera maps world points to canvas pixels and back, and which camera a scene
// reports as its main one. The conversion tests feed points through both directions, so an error
// in either shows up. The selection tests change tags, enabled state and lifetime between lookups.
class CameraTest : public RenderTest {};

TEST_F(CameraTest, ScreenPointsMapTheViewOntoTheReferenceCanvas) {
  Camera* cam = MakeCamera({3, 1}, 5);  // 10 units tall, 160/9 wide
  struct Case {
    Vec3 world;
    Vec3 screen;
  };
  // Ten units over 720 rows give 72 pixels a unit, so y = 3.5 lands at 360 + 2.5 * 72 = 540.
  const float halfW = 5.0f * 16.0f / 9.0f;
  const Case cases[] = {
      {{3, 1, 0}, {640, 360, 10}},                  // the centre; z is the distance from the camera
      {{3 - halfW, -4, 0}, {0, 0, 10}},             // bottom-left corner: screen y goes up
      {{3 + halfW, 6, 5}, {1280, 720, 15}},         // top-right corner
      {{3, 1 + 2.5f, 0}, {640, 540, 10}},           // a quarter of the height above the centre
  };
  for (const Case& c : cases) {
    const Vec3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    const Vec3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    EXPECT_NEAR(w.z, c.world.z, 1e-4f);
  }
}

TEST_F(CameraTest, RoundTripsFollowTheCameraAndItsSize) {
  Camera* cam = MakeCamera({0, 0});
  for (float size : {0.5f, 6.0f, 40.0f}) {
    cam->orthographicSize = size;
    cam->transform().SetPosition({-7.5f, 12.25f, -10});
    for (Vec3 p : {Vec3{-7.5f, 12.25f, 0}, Vec3{100, -3, 1}, Vec3{-0.01f, 0.02f, -2}}) {
      const Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
      // The tolerance grows with the coordinate because float error does; at size 0.5, x = 100
      // lies far outside the view and must still convert back.
      EXPECT_NEAR(back.x, p.x, 1e-3f * (1 + std::abs(p.x)));
      EXPECT_NEAR(back.y, p.y, 1e-3f * (1 + std::abs(p.y)));
      EXPECT_NEAR(back.z, p.z, 1e-4f);
    }
  }
  // The last size in the loop, 40, is still set, so the view is 80 units tall.
  const Rect v = cam->ViewRect();
  EXPECT_NEAR(v.h, 80, 1e-4f);
  EXPECT_NEAR(v.w, 80 * 16.0f / 9.0f, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraElseTheFirstCamera) {
  EXPECT_EQ(Camera::Main(scene()), nullptr);
  Camera* plain = MakeCamera({0, 0}, 6, "Untagged");
  EXPECT_EQ(Camera::Main(scene()), plain);
  Camera* tagged = MakeCamera({0, 0}, 6, "MainCamera");
  Camera* tagged2 = MakeCamera({0, 0}, 6, "MainCamera");
  EXPECT_EQ(Camera::Main(scene()), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::Main(scene()), tagged2);
  tagged2->gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(scene()), plain);
  scene().Destroy(&plain->gameObject());
  // The lookup follows a frame run after Destroy. The two tagged cameras still exist, but one is
  // disabled and the other's object inactive, so neither serves as a fallback.
  rt.Frame(1.0 / 60.0);
  EXPECT_EQ(Camera::Main(scene()), nullptr);
}

TEST_F(CameraTest, CamerasOfAnotherRuntimeAreNotThisScenesCameras) {
  PrefStore otherPrefs;
  Runtime other(otherPrefs, 2);
  Scene& otherScene = other.CreateEmptyScene();
  otherScene.CreateObject("Cam")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(scene()), nullptr);
  EXPECT_NE(Camera::Main(otherScene), nullptr);
}

}  // namespace
}  // namespace nr::test
