#pragma once
// The game's window: resizable, F11 toggles full screen (desktop resolution), and the picture keeps
// 16:9 with black bars at any size. The app owns it, sets an event handler once and, each frame,
// pumps events, runs the frame (the render system draws into backend()) and presents.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SdlHandles.h"

namespace nr {

class Window {
 public:
  struct Options {
    std::string title = "Night Raven";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
  };

  // Throws std::runtime_error with a one-line reason when no window can be opened (no display).
  explicit Window(const Options& options);
  Window() : Window(Options{}) {}
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Receives every event, after the window has handled its own (F11, resizes).
  void SetEventHandler(std::function<void(const SDL_Event&)> handler) { handler_ = std::move(handler); }
  // Handles the pending events; false once the window was asked to close.
  bool PumpEvents();
  void Present();

  void ToggleFullscreen();
  bool fullscreen() const;
  bool closeRequested() const { return closeRequested_; }

  RenderBackend& backend() { return *backend_; }
  SDL_Window* sdlWindow() const { return window_.get(); }
  SDL_Renderer* sdlRenderer() const { return renderer_.get(); }

  // A point in window coordinates (as SDL reports the mouse) on the reference canvas: 1280x720,
  // bottom-left origin, through the letterbox. Points on the bars fall outside 0..1280 / 0..720.
  Vec2 WindowToCanvas(float x, float y) const;

 private:
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<RenderBackend> backend_;
  std::function<void(const SDL_Event&)> handler_;
  bool closeRequested_ = false;
};

}  // namespace nr
