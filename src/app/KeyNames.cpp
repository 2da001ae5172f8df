/*
 * Turns an SDL key code into the name the game's input uses, first by two contiguous ranges, then
 * by a switch; an unlisted key gives an empty string.
 */
#include "app/KeyNames.h"

namespace nr::app {

std::string GameKeyName(SDL_Keycode key) {
  // SDL gives letter keys their lowercase ASCII codes, so SDLK_c becomes "c".
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('a' + (key - SDLK_a)));
  if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
  switch (key) {
    case SDLK_SPACE: return "Space";
    case SDLK_RETURN: case SDLK_KP_ENTER: return "Return";
    case SDLK_QUOTE: return "quote";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_ESCAPE: case SDLK_AC_BACK: return "Escape";
    case SDLK_TAB: return "Tab";
    case SDLK_BACKSPACE: return "Backspace";
    case SDLK_F11: return "F11";
    case SDLK_F5: return "F5";
    default: return {};
  }
}

}  // namespace nr::app
