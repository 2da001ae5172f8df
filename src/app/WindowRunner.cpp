#include "app/WindowRunner.h"

#include <SDL2/SDL.h>

#include <iostream>

#include "app/GameContext.h"
#include "app/KeyNames.h"
#include "platform/input/Input.h"

namespace nr::app {

int RunWindowed(GameContext& game, const Options&) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "error: cannot open a window (" << SDL_GetError() << "); use --headless to run without one\n";
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Night Raven", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::cerr << "error: cannot open a window (" << SDL_GetError() << "); use --headless to run without one\n";
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  Runtime& rt = game.runtime();
  Input& input = game.input();
  bool fullscreen = false;
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running && !rt.quitRequested()) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      if (ev.type == SDL_QUIT) running = false;
      if ((ev.type == SDL_KEYDOWN || ev.type == SDL_KEYUP) && !ev.key.repeat) {
        if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F11) {
          fullscreen = !fullscreen;
          SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        }
        std::string name = GameKeyName(ev.key.keysym.sym);
        if (!name.empty()) input.QueueKey(name, ev.type == SDL_KEYDOWN);
      }
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last) / freq;
    last = now;
    input.BeginFrame();
    rt.Frame(dt);
    if (renderer) {
      SDL_SetRenderDrawColor(renderer, 12, 14, 24, 255);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
    } else {
      SDL_Delay(16);
    }
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace nr::app
