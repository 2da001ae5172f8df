/*
 * Turns SDL controller events into key events queued on Input, for one open pad at a time. Handle
 * ignores input whose instance id is not padId_, sends buttons through KeyForButton and compares
 * the stick and the trigger with two thresholds. Axis values come as a stream, so the held flags
 * remember what was last queued and a key event goes out only when a flag flips.
 */
#include "platform/input/GamepadMapper.h"

#include "platform/input/Input.h"

namespace nr {

namespace {
constexpr int kPress = 16000;    // stick travel that counts as a press (of 32767)
constexpr int kRelease = 11000;  // and where it lets go again: no chatter around the threshold
}  // namespace

GamepadMapper::~GamepadMapper() {
  if (pad_) SDL_GameControllerClose(pad_);
}

const char* GamepadMapper::KeyForButton(int b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return "Space";
    case SDL_CONTROLLER_BUTTON_B: return "l";
    case SDL_CONTROLLER_BUTTON_X: return "Return";
    case SDL_CONTROLLER_BUTTON_Y: return "quote";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "k";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "j";  // held, like the key
    case SDL_CONTROLLER_BUTTON_START: return "Escape";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Right";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Down";
    default: return nullptr;
  }
}

void GamepadMapper::Axis(bool negHeld, bool posHeld, bool& negState, bool& posState, const char* negKey,
                         const char* posKey) {
  if (negHeld != negState) {
    negState = negHeld;
    input_.QueueKey(negKey, negHeld, InputDevice::Gamepad);
  }
  if (posHeld != posState) {
    posState = posHeld;
    input_.QueueKey(posKey, posHeld, InputDevice::Gamepad);
  }
}

bool GamepadMapper::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // While one pad is open, another one plugged in is not opened, and its events fail the
      // padId_ test below.
      if (!pad_) {
        pad_ = SDL_GameControllerOpen(e.cdevice.which);
        // The added event carries a device index, but all later events carry an instance id, so
        // the id is fetched here for comparing.
        if (pad_) padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pad_ && e.cdevice.which == padId_) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        padId_ = -1;
        Axis(false, false, stickLeft_, stickRight_, "Left", "Right");  // nothing stays held
        if (triggerHeld_) {
          triggerHeld_ = false;
          input_.QueueKey("j", false, InputDevice::Gamepad);
        }
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.which != padId_) return true;
      if (const char* key = KeyForButton(e.cbutton.button))
        input_.QueueKey(key, e.type == SDL_CONTROLLERBUTTONDOWN, InputDevice::Gamepad);
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      if (e.caxis.which != padId_) return true;
      const int v = e.caxis.value;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        // The threshold depends on the current state. At v = 12000 a stick already held right
        // stays held, since 12000 > 11000, but one at rest does not start, since it needs more
        // than 16000.
        bool left = stickLeft_ ? v < -kRelease : v < -kPress;
        bool right = stickRight_ ? v > kRelease : v > kPress;
        Axis(left, right, stickLeft_, stickRight_, "Left", "Right");
      } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        bool held = triggerHeld_ ? v > kRelease : v > kPress;
        if (held != triggerHeld_) {
          triggerHeld_ = held;
          input_.QueueKey("j", held, InputDevice::Gamepad);
        }
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace nr
