// A game pad drives the same key names as the keyboard: buttons, the d-pad, the stick with its
// deadzone and hysteresis, the trigger, and unplugging releases whatever was held.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/GamepadMapper.h"
#include "platform/input/Input.h"

namespace nr::test {

// SetUp attaches a virtual SDL controller and announces it to the mapper; the tests then pass
// hand-built SDL events straight to GamepadMapper::Handle and look at the resulting keys in Input.
// Button and Axis each finish with BeginFrame, so one helper call is one frame and key edges can
// be checked right after it. Where SDL or virtual joysticks are unavailable the tests are skipped,
// not failed.
class GamepadMapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Lets SDL deliver joystick events without a focused window, and is set before SDL_Init so the
    // joystick subsystem starts with it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) GTEST_SKIP() << SDL_GetError();
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device_ < 0) GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // For an added device SDL puts the device index here; the button, axis and removal events
    // below carry the instance id instead. Mixing the two would address the wrong pad.
    added.cdevice.which = device_;
    mapper_.Handle(added);
    // The fixture opens its own handle to learn the instance id, and has to close it again in
    // TearDown.
    joystick_ = SDL_JoystickOpen(device_);
    ASSERT_NE(joystick_, nullptr);
    id_ = SDL_JoystickInstanceID(joystick_);
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, so the handle and the device may never have been
    // obtained. The handle is closed before its device is detached, and SDL shuts down last.
    if (joystick_) SDL_JoystickClose(joystick_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    SDL_Quit();
  }
  void Button(int b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = id_;
    e.cbutton.button = static_cast<Uint8>(b);
    mapper_.Handle(e);
    input_.BeginFrame();
  }
  void Axis(int axis, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = id_;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value);
    mapper_.Handle(e);
    input_.BeginFrame();
  }

  Input input_;
  // Must stay below input_: members are built in declaration order, and the mapper is constructed
  // with that Input.
  GamepadMapper mapper_{input_};
  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
};

TEST_F(GamepadMapperTest, ButtonsPressTheKeysOfTheirActions) {
  struct Case {
    int button;
    const char* key;
  };
  const Case cases[] = {{SDL_CONTROLLER_BUTTON_A, "Space"},         {SDL_CONTROLLER_BUTTON_B, "l"},
                        {SDL_CONTROLLER_BUTTON_X, "Return"},        {SDL_CONTROLLER_BUTTON_Y, "quote"},
                        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "k"},  {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "j"},
                        {SDL_CONTROLLER_BUTTON_START, "Escape"},
                        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"},  {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"}};
  for (const Case& c : cases) {
    Button(c.button, true);
    EXPECT_TRUE(input_.GetKeyDown(c.key)) << c.key;
    EXPECT_EQ(input_.lastDevice(), InputDevice::Gamepad);
    Button(c.button, false);
    EXPECT_TRUE(input_.GetKeyUp(c.key)) << c.key;
  }
}

TEST_F(GamepadMapperTest, TheStickHasADeadzoneAndDoesNotChatter) {
  // Full deflection is 32767, so this is about 27 percent, and the 20000 that presses the key
  // about 61 percent.
  Axis(SDL_CONTROLLER_AXIS_LEFTX, 9000);  // inside the deadzone
  EXPECT_FALSE(input_.GetKey("Right"));
  Axis(SDL_CONTROLLER_AXIS_LEFTX, 20000);
  EXPECT_TRUE(input_.GetKeyDown("Right"));
  Axis(SDL_CONTROLLER_AXIS_LEFTX, 13000);  // below the press point, above the release point
  EXPECT_TRUE(input_.GetKey("Right"));
  // A single axis event has to produce both the release and the press, since both edges are
  // checked in the same frame.
  Axis(SDL_CONTROLLER_AXIS_LEFTX, -20000);  // straight across: right lets go, left holds
  EXPECT_TRUE(input_.GetKeyUp("Right"));
  EXPECT_TRUE(input_.GetKeyDown("Left"));
  Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
  EXPECT_TRUE(input_.GetKeyDown("j")) << "the trigger holds the Check pose";

  // Left and j are still held from the stick and the trigger, so this one event must release keys
  // from two different axes.
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = id_;
  mapper_.Handle(removed);
  input_.BeginFrame();
  EXPECT_FALSE(input_.GetKey("Left")) << "unplugging releases what was held";
  EXPECT_FALSE(input_.GetKey("j"));
}

}  // namespace nr::test
