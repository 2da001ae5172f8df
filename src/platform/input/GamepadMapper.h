#pragma once
// Maps SDL game controllers onto the game's key names, so that a pad drives the same handlers as
// the keyboard: left stick or d-pad move ("Left"/"Right", with a deadzone), A jumps ("Space"),
// B dashes ("l"), X throws ("Return"), Y strikes ("quote"), either shoulder disguises ("k"), the
// left trigger holds the Check pose ("j"), Start pauses ("Escape"), d-pad up/down navigate menus.
#include <SDL.h>

#include <string>

namespace nr {

class Input;

class GamepadMapper {
 public:
  explicit GamepadMapper(Input& input) : input_(input) {}
  ~GamepadMapper();
  GamepadMapper(const GamepadMapper&) = delete;
  GamepadMapper& operator=(const GamepadMapper&) = delete;

  // Opens pads as they are plugged in and turns their events into key events. Returns whether the
  // event was a controller event.
  bool Handle(const SDL_Event& e);

  static const char* KeyForButton(int sdlButton);  // null for unmapped buttons

 private:
  void Axis(bool negativeHeld, bool positiveHeld, bool& negState, bool& posState, const char* negKey,
            const char* posKey);
  Input& input_;
  SDL_GameController* pad_ = nullptr;
  SDL_JoystickID padId_ = -1;
  bool stickLeft_ = false, stickRight_ = false, triggerHeld_ = false;
};

}  // namespace nr
