// A frame in steady state allocates nothing: the draw list, the sort buffer and the backend's vertex
// buffer keep their storage. Counted with a replaced global operator new.
#include <atomic>
#include <cstdlib>
#include <new>

#include "RenderFixture.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TileLayerRenderer.h"

namespace {
// Replaces the global allocation functions with malloc-backed ones that count calls while a flag
// is set, then renders a moving scene and expects a count of zero. The test draws five frames with
// counting off so that buffers reach their working size, then fifteen counted ones through the
// same backend and the same lambda. The replaced operators serve the whole program, setup
// included, so the flag confines the count to the measured frames. Flag and counter are atomic
// because any thread may allocate.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// The replacement pair is malloc/free by design; GCC cannot see that through inlining.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, so a request for zero bytes
  // asks for one.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  // The nothrow form needs its own count because it calls malloc directly, and it reports failure
  // by returning null.
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace nr::test {
namespace {

class SteadyFrameTest : public RenderTest {};

TEST_F(SteadyFrameTest, MovingSpritesAndATileLayerDrawWithoutAllocating) {
  WriteSolid("a", 0xFF0000);
  WriteSolid("b", 0x00FF00);
  Install();
  MakeCamera({0, 0});
  std::vector<SpriteRenderer*> sprites;
  // Twenty sprites a row: i = 45 lands at x = 5 - 10 = -5, y = 2 - 5 = -3, with image "b" and 3 as
  // the last argument.
  for (int i = 0; i < 200; ++i)
    sprites.push_back(MakeSprite("S" + std::to_string(i), SpriteNamed(i % 3 ? "a" : "b"),
                                 {static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 5, 0}, i % 7));
  sprites[0]->repeatX = true;
  auto* layer = scene().CreateObject("Layer")->AddComponent<TileLayerRenderer>();
  TileSet ts;
  ts.image = SpriteNamed("a");
  ts.tileWidth = ts.tileHeight = 50;
  layer->tilesets.push_back(ts);
  layer->SetTiles(100, 20, std::vector<uint32_t>(2000, 1));

  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(renderer);
  RenderBackend backend(renderer.get());
  RenderSystem& system = *scene().GetSystem<RenderSystem>();

  auto frame = [&](int n) {
    // The steps run from -0.02 to 0.02 and cancel out over five frames, so the sprites keep moving
    // without drifting away.
    for (SpriteRenderer* s : sprites) s->transform().Translate({0.01f * static_cast<float>(n % 5 - 2), 0, 0});
    // Warm-up reaches x = -1.2 and the counted frames go on to -2.4, so they include layer
    // positions not drawn before.
    layer->transform().SetPosition({static_cast<float>(n % 9) * -0.3f, -3, 0});
    system.Render(backend);
  };
  for (int n = 0; n < 5; ++n) frame(n);  // warm up: buffers and textures settle

  g_allocations = 0;
  g_counting = true;
  for (int n = 5; n < 20; ++n) frame(n);
  // Counting stops before the expectations, whose own allocations would otherwise be able to spoil
  // the result.
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  // A frame that drew nothing would also allocate nothing, so this keeps the zero above
  // meaningful.
  EXPECT_GT(backend.drawCallsLastFrame(), 0);
}

}  // namespace
}  // namespace nr::test
