#include "app/WindowRunner.h"

#include <SDL.h>

#include <iostream>
#include <utility>
#include <stdexcept>

#include "app/GameContext.h"
#include "app/KeyNames.h"
#include "platform/audio/Audio.h"
#include "platform/input/GamepadMapper.h"
#include "platform/input/Input.h"
#include "platform/input/TouchSlots.h"
#include "platform/render/RasterCache.h"
#include "platform/render/RenderInstall.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/render/Window.h"
#include "platform/ui/AdvertisingPanel.h"
#include "platform/ui/NoticeBanner.h"
#include "platform/ui/UITextInput.h"

namespace nr::app {

namespace {

// Nobody reads the window's event log but a debugger: keep the newest events only.
constexpr size_t kWindowEventLimit = 1000;

// The banner's line for a save problem: short enough for the window; the full line is on stderr.
const std::string& SaveNotice(const std::string& problem) {
  static const std::string kNone, kFailing = "Progress cannot be saved (see the log); retrying at every save";
  return problem.empty() ? kNone : kFailing;
}

// Window events into input: keys by the game's names, the mouse as touch 0, fingers as touches
// 0..19 by TouchSlots, game controllers through the pad mapper. While the advertising panel is up
// it sees them first and keeps the presses to itself.
class EventRouter {
 public:
  EventRouter(Window& w, Input& in, UITextInput* text, AdvertisingPanel& ad)
      : window_(w), input_(in), pads_(in), text_(text), ad_(ad) {}

  // Typed text reaches an input field only while one wants it (SDL's text input is on then).
  void FollowTextInput() {
    if (!text_) return;
    bool want = text_->wanted();
    if (want != textOn_) {
      textOn_ = want;
      if (want) SDL_StartTextInput();
      else SDL_StopTextInput();
    }
  }

  // F5 was pressed since the last call: reload the level from disk.
  bool TakeReload() { return std::exchange(reload_, false); }

  void Handle(const SDL_Event& ev) {
    if (ad_.shown() && ev.type == SDL_CONTROLLERBUTTONDOWN) {
      const char* key = GamepadMapper::KeyForButton(ev.cbutton.button);
      ad_.Key(key ? key : "", true);
      return;
    }
    if (pads_.Handle(ev)) return;
    switch (ev.type) {
      case SDL_TEXTINPUT:
        if (text_ && textOn_) text_->Queue(ev.text.text);
        return;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (ev.key.repeat) return;
        std::string name = GameKeyName(ev.key.keysym.sym);
        if (ad_.Key(name, ev.type == SDL_KEYDOWN)) return;
        if (name == "F5") {
          reload_ |= ev.type == SDL_KEYDOWN;
          return;
        }
        if (!name.empty() && name != "F11") input_.QueueKey(name, ev.type == SDL_KEYDOWN);
        return;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (ev.button.button != SDL_BUTTON_LEFT || ev.button.which == SDL_TOUCH_MOUSEID) return;
        const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
        const Vec2 p = window_.WindowToCanvas(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
        if (ad_.Pointer(p, down)) return;
        if (down == mouseDown_) return;  // a release whose press went to the panel
        if (down && fingers_.Holds(0)) return;  // touch 0 belongs to a finger just now
        mouseDown_ = down;
        input_.QueueTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, p);
        return;
      }
      case SDL_MOUSEMOTION:
        if (!mouseDown_ || ev.motion.which == SDL_TOUCH_MOUSEID || ad_.shown()) return;
        input_.QueueTouch(0, TouchPhase::Moved,
                          window_.WindowToCanvas(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)));
        return;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        HandleFinger(ev.type, ev.tfinger);
        return;
      case SDL_WINDOWEVENT:
        // The system takes the fingers and the mouse away with the focus: whatever they pressed is
        // let go, so no button stays held.
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          input_.CancelTouches();
          fingers_.Clear();
          mouseDown_ = false;
        }
        return;
      default:
        return;
    }
  }

 private:
  // Fingers get the lowest free touch number (see TouchSlots), the mouse keeps touch 0.
  void HandleFinger(Uint32 type, const SDL_TouchFingerEvent& f) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.sdlWindow(), &w, &h);
    const Vec2 p = window_.WindowToCanvas(f.x * static_cast<float>(w), f.y * static_cast<float>(h));
    if (type == SDL_FINGERUP) {
      const int n = fingers_.End(f.fingerId);
      if (n != TouchSlots::kNone) input_.QueueTouch(n, TouchPhase::Ended, p);
      else ad_.Pointer(p, false);
      return;
    }
    if (type == SDL_FINGERMOTION) {
      const int n = fingers_.Find(f.fingerId);
      if (n != TouchSlots::kNone && !ad_.shown()) input_.QueueTouch(n, TouchPhase::Moved, p);
      return;
    }
    if (ad_.Pointer(p, true)) return;
    const int n = fingers_.Begin(f.fingerId, mouseDown_);
    if (n != TouchSlots::kNone) input_.QueueTouch(n, TouchPhase::Began, p);
  }

  Window& window_;
  Input& input_;
  GamepadMapper pads_;
  TouchSlots fingers_;
  UITextInput* text_;
  AdvertisingPanel& ad_;
  bool mouseDown_ = false;
  bool textOn_ = false;
  bool reload_ = false;
};

// F5: the level is built again from its files; a broken file is reported and play goes on.
void ReloadFromDisk(GameContext& game) {
  try {
    game.ReloadScene();
    std::cerr << "reloaded " << game.runtime().scene()->name() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
  }
}

}  // namespace

int RunWindowed(GameContext& game, const Options&) {
#ifdef __linux__
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    std::cerr << "error: cannot open a window (no display found); use --headless to run without one\n";
    return 1;
  }
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    std::cerr << "error: cannot open a window (" << SDL_GetError() << "); use --headless to run without one\n";
    return 1;
  }
  // Without a display SDL falls back to its invisible drivers; unless asked for, that is no window.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && !SDL_getenv("SDL_VIDEODRIVER") &&
      (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
    std::cerr << "error: cannot open a window (no display found); use --headless to run without one\n";
    SDL_Quit();
    return 1;
  }
  int status = 0;
  Audio* audio = game.runtime().GetService<Audio>();
  if (audio) audio->OpenDevice();  // falls back to silence with one warning line
  try {
    Window window;
    Runtime& rt = game.runtime();
    RenderSettings render;
    render.contentDir = game.contentDir();
    render.output = &window.backend();
    render.rasterCache = RasterCache::DefaultFolder().string();  // the art rasterised in earlier runs
    render.bakedArt = GameContext::FindBakedArtDir();             // and that shipped with the game
    InstallRendering(rt, render);
    AdvertisingPanel ad(game.ads(), rt.resources());
    NoticeBanner notice(rt.resources());
    game.urls().SetHandler([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    DrawList adList;
    rt.events().SetLimit(kWindowEventLimit);
    EventRouter router(window, game.input(), rt.GetService<UITextInput>(), ad);
    SDL_StopTextInput();  // on until an input field asks
    window.SetEventHandler([&](const SDL_Event& ev) { router.Handle(ev); });

    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (window.PumpEvents() && !rt.quitRequested()) {
      Uint64 now = SDL_GetPerformanceCounter();
      double dt = static_cast<double>(now - last) / freq;
      last = now;
      router.FollowTextInput();
      if (router.TakeReload()) ReloadFromDisk(game);
      ad.Advance(dt);
      game.input().BeginFrame();
      rt.Frame(dt);  // the render system draws into the window's backend
      notice.SetText(SaveNotice(game.WatchSaves()));
      if (ad.shown() || notice.shown()) {
        adList.Clear();
        adList.SetView(ScreenOverlay::kCanvasRect);
        ad.Draw(adList);
        notice.Draw(adList);
        window.backend().DrawOverlay(adList, ScreenOverlay::kCanvasRect);
      }
      window.Present();
    }
    render.output = nullptr;  // the window goes before the runtime
    InstallRendering(rt, render);
  } catch (const std::runtime_error& e) {
    std::cerr << "error: cannot open a window (" << e.what() << "); use --headless to run without one\n";
    status = 1;
  }
  if (audio) audio->CloseDevice();
  SDL_Quit();
  return status;
}

}  // namespace nr::app
