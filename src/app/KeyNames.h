#pragma once
#include <SDL2/SDL_keycode.h>

#include <string>

namespace nr::app {
// The game's key names for SDL keys ("Space", "Return", "quote", "Left", "a"...); empty if unused.
std::string GameKeyName(SDL_Keycode key);
}  // namespace nr::app
