/*
 * Tests derive from UITest, which gives each of them a fresh runtime, an empty scene and one
 * canvas. Input is queued and then taken up by a frame, so Touch, Tap and Key run the frames
 * themselves and their effects can be checked when they return. Callbacks are observed through
 * Recorder, whose methods are bound by name and append to a log that tests compare as a whole.
 * Pictures come from Capture, and Brightness, Pixel and CountLit read them with y up, in the same
 * coordinates as touches and widget centres.
 */
#pragma once
// A runtime with the UI installed over the shipped fonts, an input source, a 1280x720 canvas and
// helpers to build widgets, feed touches and keys frame by frame, and read software captures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/SceneCapture.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIInstall.h"
#include "platform/ui/UISystem.h"

namespace nr::test {

// Records what the UI delivers to its object, in order: "Clicked", "Value 0.5", "Down 10,20"...
class Recorder : public Component {
  NR_COMPONENT(Recorder, Component)
 public:
  // Bindings find these methods by the names given here, so a new method has to be added to this
  // list before an event can call it.
  static void Reflect(TypeBuilder<Recorder>& b) {
    b.Method("Clicked", &Recorder::Clicked)
        .Method("Value", &Recorder::Value)
        .Method("Index", &Recorder::Index)
        .Method("Named", &Recorder::Named)
        .Method("Flag", &Recorder::Flag)
        .Method("Down", &Recorder::Down)
        .Method("Up", &Recorder::Up);
  }
  std::vector<std::string> log;

  void Clicked() { log.push_back("Clicked"); }
  void Value(float v) { log.push_back("Value " + Num(v)); }
  void Index(int i) { log.push_back("Index " + std::to_string(i)); }
  void Named(std::string s) { log.push_back("Named " + s); }
  void Flag(bool b) { log.push_back(b ? "Flag true" : "Flag false"); }
  void Down(Vec2 p) { log.push_back("Down " + Num(p.x) + "," + Num(p.y)); }
  void Up(Vec2 p) { log.push_back("Up " + Num(p.x) + "," + Num(p.y)); }

  // %g drops trailing zeros, so 5.0f is logged as "5" and half as "0.5", where std::to_string
  // would give "5.000000".
  static std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
  }
};

class UITest : public ::testing::Test {
 protected:
  UITest() : rt(prefs, 3) {
    rt.SetQuietLog(true);
    rt.SetService<Input>(&input);
    InstallUI(rt, UISettings{NR_CONTENT_DIR});
    // The hook ties input to the runtime's frames, so tests queue events first and then call
    // Frame.
    rt.SetFrameHook([this](Runtime&) { input.BeginFrame(); });
    rt.CreateEmptyScene("UITest");
    canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }

  Scene& scene() { return *rt.scene(); }
  UISystem& ui() { return *UISystem::Of(scene()); }
  // The recorder is made on first use and the same one is returned later, so a helper can bind to
  // it and the test can read its log.
  Recorder& recorder() {
    if (!recorderObject) recorderObject = scene().CreateObject("Recorder");
    if (auto* r = recorderObject->GetComponent<Recorder>()) return *r;
    return *recorderObject->AddComponent<Recorder>();
  }

  // A rectangle under `parent` (the canvas by default).
  GameObject* MakeRect(const std::string& name, Vec2 anchoredPosition, Vec2 size, GameObject* parent = nullptr,
                       Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* go = scene().CreateObject(name, &(parent ? parent : canvas)->transform());
    // This local rt hides the fixture's runtime of the same name for the rest of the function.
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = anchoredPosition;
    // The size is added to the span between the anchors. With equal anchors it is the full size,
    // while with {0, 0} and {1, 1} a size of {0, 0} fills the parent.
    rt->sizeDelta = size;
    return go;
  }
  Image* MakeImage(const std::string& name, Vec2 centre, Vec2 size, Color color = {1, 1, 1, 1},
                   GameObject* parent = nullptr) {
    // The offset is taken from the canvas centre, so {700, 360} becomes {60, 0}. Under another
    // parent, centre is a canvas position only if that parent is centred on the canvas too.
    auto* image = MakeRect(name, centre - Vec2{640, 360}, size, parent)->AddComponent<Image>();
    image->color = color;
    return image;
  }

  void Frame() { rt.Frame(1.0 / 60.0); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Touch(TouchPhase phase, Vec2 at, int finger = 0) {
    input.QueueTouch(finger, phase, at);
    Frame();
  }
  // Press and release arrive in separate frames, so one tap advances the scene by two frames.
  void Tap(Vec2 at) {
    Touch(TouchPhase::Began, at);
    Touch(TouchPhase::Ended, at);
  }
  void Key(const std::string& name) {
    input.QueueKey(name, true);
    Frame();
    input.QueueKey(name, false);
    Frame();
  }

  // A failed render is reported here without ending the test, so callers have to check for null
  // before they read pixels.
  SurfacePtr Capture() {
    std::string error;
    SurfacePtr s = RenderSceneToSurface(scene(), 1280, 720, &error);
    EXPECT_TRUE(s) << error;
    return s;
  }
  // Alpha-blind brightness 0..255 (max channel) at canvas pixel (x, y), y up.
  static int Brightness(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    // Surface rows run downwards, so y 0 is row 719 of a 720 high picture. The offset assumes four
    // bytes per pixel, and x and y are not checked, so they must lie inside the surface.
    std::memcpy(&v, static_cast<const Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4, 4);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return std::max({r, g, b});
  }
  // The result is 0xRRGGBB whatever the surface's own channel order, with alpha dropped, so tests
  // can compare it with plain colour constants.
  static Uint32 Pixel(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    std::memcpy(&v, static_cast<const Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4, 4);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
  }
  // Pixels brighter than `threshold` in the box [x0, x1) x [y0, y1).
  static int CountLit(SDL_Surface* s, int x0, int y0, int x1, int y1, int threshold = 128) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += Brightness(s, x, y) > threshold;
    return n;
  }

  // Members are built in the order they are declared, and the runtime's constructor takes prefs,
  // so prefs has to stay above rt.
  PrefStore prefs;
  Runtime rt;
  Input input;
  GameObject* canvas = nullptr;
  GameObject* recorderObject = nullptr;
};

}  // namespace nr::test
