// The window with SDL's dummy video driver: frames reach it through the runtime, and window
// coordinates map onto the reference canvas through the letterbox.
#include <cstdlib>
#include <stdexcept>

#include "RenderFixture.h"
#include "platform/render/Window.h"

namespace nr::test {
namespace {

// Opens a real Window on SDL's dummy driver for each test and checks drawing, coordinate mapping
// and event delivery against it. The 640x480 size is deliberately not 16:9, so the viewport and
// mapping tests have bars to account for. If the window cannot be created, the test is skipped and
// the pointer stays null.
class WindowTest : public RenderTest {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already chosen in the environment. SDL reads the variable
    // when video starts, so it is set before the window exists.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    try {
      Window::Options o;
      o.width = 640;
      o.height = 480;  // 4:3: bars above and below a 640x360 picture
      o.vsync = false;
      window = std::make_unique<Window>(o);
    } catch (const std::runtime_error& e) {
      GTEST_SKIP() << e.what();
    }
  }
  void TearDown() override { window.reset(); }
  std::unique_ptr<Window> window;
};

TEST_F(WindowTest, RuntimeFramesDrawIntoTheWindow) {
  WriteSolid("a", 0xFF0000);
  RenderSettings s;
  s.contentDir = dir.string();
  s.output = &window->backend();
  InstallRendering(rt, s);
  MakeCamera({0, 0});
  MakeSprite("A", SpriteNamed("a"), {0, 0, 0});
  rt.Frame(1.0 / 60.0);
  window->Present();
  EXPECT_EQ(window->backend().drawCallsLastFrame(), 1);
  const SDL_Rect vp = window->backend().viewport();
  // 640 wide at 16:9 is 360 high; the 120 rows left over split into two bars of 60.
  EXPECT_EQ(vp.y, 60);
  EXPECT_EQ(vp.h, 360);
}

TEST_F(WindowTest, WindowPointsMapOntoTheCanvasThroughTheBars) {
  struct Case {
    Vec2 window, canvas;
  };
  // The canvas is 1280x720 with y pointing up, so x doubles and y is (420 - y) * 2. Window y = 30
  // lies in the top bar and gives 780, past the canvas edge rather than clamped to it.
  for (const Case& c : {Case{{0, 60}, {0, 720}}, Case{{640, 420}, {1280, 0}}, Case{{320, 240}, {640, 360}},
                        Case{{320, 30}, {640, 780}}}) {
    const Vec2 got = window->WindowToCanvas(c.window.x, c.window.y);
    EXPECT_NEAR(got.x, c.canvas.x, 0.01f);
    EXPECT_NEAR(got.y, c.canvas.y, 0.01f);
  }
}

TEST_F(WindowTest, EventsReachTheHandlerAndCloseEndsThePump) {
  int keys = 0;
  // Other event types add zero, so events SDL queues by itself do not disturb the count.
  window->SetEventHandler([&](const SDL_Event& e) { keys += e.type == SDL_KEYDOWN; });
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_a;
  SDL_PushEvent(&key);
  EXPECT_TRUE(window->PumpEvents());
  EXPECT_EQ(keys, 1);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window->PumpEvents());
}

}  // namespace
}  // namespace nr::test
