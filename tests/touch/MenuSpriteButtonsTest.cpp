// The menus' sprite buttons under the touch dispatcher: a tap on the quit button quits, a finger
// that slides off it first does not.
#include "TouchFixture.h"
#include "menus/CameraTouchControl.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"

namespace nr::test {

class MenuSpriteButtonsTest : public TouchFixture {
 protected:
  void SetUp() override {
    LoadTestFile("menus/numbered.json", "Numbered");
    GameObject* cam = scene().CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 3.6f;
    cam->AddComponent<CameraTouchControl>();
    GameObject* quit = Find("Quit");
    quit->transform().SetPosition({3, 0, 0});
    quit->AddComponent<BoxCollider2D>()->SetSize({1.5f, 1.5f});
    Frames(1);
  }
};

TEST_F(MenuSpriteButtonsTest, ATapQuitsAndAFingerSlidingOffFirstDoesNot) {
  Touch(0, TouchPhase::Began, At("Quit"));
  Touch(0, TouchPhase::Moved, Screen({-5, -3}));
  Touch(0, TouchPhase::Ended, Screen({-5, -3}));
  EXPECT_FALSE(rt().quitRequested());
  Touch(0, TouchPhase::Began, At("Quit"));
  Touch(0, TouchPhase::Ended, At("Quit"));
  EXPECT_TRUE(rt().quitRequested());
  EXPECT_EQ(rt().events().Count("error"), 0u) << "the touch number goes to buttons that take none";
}

}  // namespace nr::test
