/*
 * Stacks a renderer and a drawing backend on an SDL window, hands SDL's events to one handler and
 * maps mouse positions back onto the game's canvas. Window, renderer and backend are created in
 * that order and released in reverse, because each is built on the one before. A close request
 * latches: once PumpEvents has seen one, it returns false from then on.
 */
#include "platform/render/Window.h"

#include <stdexcept>

#include "platform/render/Camera.h"

namespace nr {

Window::Window(const Options& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("cannot open a window (no display?): ") + SDL_GetError());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.width, options.height, flags));
  if (!window_) {
    // A constructor that throws gets no destructor call, so the video subsystem is released by
    // hand. The error text is copied first because later SDL calls may overwrite it.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window (no display?): " + why);
  }
  SDL_SetWindowMinimumSize(window_.get(), 320, 180);
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                     SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
  // Without an accelerated renderer the software one is tried, and vsync is not asked for there.
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) {
    std::string why = SDL_GetError();
    // The window must go before the video subsystem; left to the member's own destructor, it would
    // go after.
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot create a renderer for the window: " + why);
  }
  backend_ = std::make_unique<RenderBackend>(renderer_.get());
  backend_->SetLending(true);  // with the software renderer the art is then held once
}

Window::~Window() {
  backend_.reset();  // its textures belong to the renderer
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) closeRequested_ = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
    // Key repeats are ignored, so holding F11 toggles once.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
    if (handler_) handler_(e);
  }
  return !closeRequested_;
}

void Window::Present() { SDL_RenderPresent(renderer_.get()); }

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::ToggleFullscreen() { SDL_SetWindowFullscreen(window_.get(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP); }

Vec2 Window::WindowToCanvas(float x, float y) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
  // A zero-sized window would make the divisions below fail, so a default Vec2 is returned.
  if (ww <= 0 || wh <= 0) return {};
  // Window coordinates to output pixels (they differ on high-density displays).
  const float px = x * static_cast<float>(ow) / static_cast<float>(ww);
  const float py = y * static_cast<float>(oh) / static_cast<float>(wh);
  const SDL_Rect vp = RenderBackend::Letterbox(ow, oh);
  if (vp.w <= 0 || vp.h <= 0) return {};
  // The y axis is flipped here. With a 1280x720 window, a 2560x1440 output and a viewport filling
  // it, (640, 180) becomes pixel (1280, 360) and then canvas (640, 540).
  return {(px - static_cast<float>(vp.x)) / static_cast<float>(vp.w) * Camera::kReferenceWidth,
          (1.0f - (py - static_cast<float>(vp.y)) / static_cast<float>(vp.h)) * Camera::kReferenceHeight};
}

}  // namespace nr
