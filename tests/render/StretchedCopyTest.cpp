// With SDL's software renderer, scaled sprites are drawn from stretched copies the backend keeps:
// the picture is the one SDL's own scaled copy makes, and it follows the texture's new pixels. A
// backend that lends textures its renderer's copy of their pixels draws the same pictures.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/Texture.h"

namespace nr {
namespace {

constexpr int kW = 320, kH = 180;  // 20 pixels a unit over a 16 x 9 view

void Paint(Texture& t, uint32_t seed) {
  SDL_Surface* s = t.surface();
  ASSERT_TRUE(s);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const uint32_t v = (uint32_t{200} << 24) | ((x * 6 + seed) & 255) << 16 | ((y * 6) & 255) << 8 | (seed & 255);
      std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, &v, 4);
    }
  t.MarkChanged();
}

SurfacePtr Picture() { return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)); }

// The same frame drawn with plain SDL calls: background, then each scaled copy.
SurfacePtr Reference(const Texture& t, const std::vector<SDL_Rect>& dsts) {
  SurfacePtr out = Picture();
  RendererPtr r(SDL_CreateSoftwareRenderer(out.get()));
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r.get(), t.surface());
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  SDL_SetRenderDrawColor(r.get(), 0, 0, 0, 255);
  SDL_RenderClear(r.get());
  SDL_SetRenderDrawColor(r.get(), 51, 102, 153, 255);
  SDL_RenderFillRect(r.get(), nullptr);
  SDL_SetRenderDrawBlendMode(r.get(), SDL_BLENDMODE_BLEND);
  for (const SDL_Rect& d : dsts) SDL_RenderCopy(r.get(), tex, nullptr, &d);
  SDL_RenderFlush(r.get());
  SDL_DestroyTexture(tex);
  return out;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < kH; ++y)
    if (std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch, static_cast<uint8_t*>(b->pixels) + y * b->pitch,
                    kW * 4) != 0)
      return false;
  return true;
}

TEST(StretchedCopyTest, ScaledSpritesLookAsSdlScalesThemAndFollowNewPixels) {
  Texture tex(40, 40);
  Paint(tex, 0);
  DrawList list;
  const Rect view{0, 0, 16, 9};
  list.SetView(view);
  const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  // Two sprites of 1.5 units (30 pixels, from 40) and one of 0.85 (17 pixels), wholly on screen.
  auto quad = [&](float x, float y, float size) {
    const Vec2 p[4] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    list.AddQuad(&tex, p, uv, Color{1, 1, 1, 1});
  };
  quad(2, 2, 1.5f);
  quad(6, 4, 1.5f);
  quad(10, 1, 0.85f);
  const std::vector<SDL_Rect> dsts = {{40, 110, 30, 30}, {120, 70, 30, 30}, {200, 143, 17, 17}};

  SurfacePtr out = Picture();
  RendererPtr renderer(SDL_CreateSoftwareRenderer(out.get()));
  RenderBackend backend(renderer.get());
  const Color background{0.2f, 0.4f, 0.6f, 1};
  for (uint32_t seed : {0u, 0u, 77u}) {  // the second frame from kept copies, the third after a change
    SCOPED_TRACE(seed);
    if (seed != 0) Paint(tex, seed);
    backend.DrawFrame(list, view, background);
    SDL_RenderFlush(renderer.get());
    EXPECT_TRUE(SamePixels(out.get(), Reference(tex, dsts).get()));
  }
}

// A lent texture works on the renderer's pixels: scaled and unscaled copies look as SDL draws them,
// new pixels show at once, another backend (a screenshot's) draws the same picture, and the pixels
// come back when the backend goes (or the backend forgets a texture that went first).
TEST(StretchedCopyTest, LentTexturesDrawTheSameAndGetTheirPixelsBack) {
  auto tex = std::make_unique<Texture>(40, 40);
  tex->lendable = true;
  Paint(*tex, 0);
  auto gone = std::make_unique<Texture>(8, 8);
  gone->lendable = true;
  DrawList list, other;
  const Rect view{0, 0, 16, 9};
  list.SetView(view);
  other.SetView(view);
  const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  auto quad = [&](DrawList& to, const Texture* t, float x, float y, float size) {
    const Vec2 p[4] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    to.AddQuad(t, p, uv, Color{1, 1, 1, 1});
  };
  quad(list, tex.get(), 2, 2, 1.5f);
  quad(list, tex.get(), 12, 5, 2);  // unscaled
  quad(other, gone.get(), 1, 1, 1);
  const std::vector<SDL_Rect> dsts = {{40, 110, 30, 30}, {240, 40, 40, 40}};
  const Color background{0.2f, 0.4f, 0.6f, 1};
  std::vector<uint8_t> last;
  {
    SurfacePtr out = Picture(), shot = Picture();
    RendererPtr renderer(SDL_CreateSoftwareRenderer(out.get())), capture(SDL_CreateSoftwareRenderer(shot.get()));
    RenderBackend backend(renderer.get()), screenshot(capture.get());
    backend.SetLending(true);
    ASSERT_TRUE(backend.lends());
    for (uint32_t seed : {0u, 0u, 77u}) {
      SCOPED_TRACE(seed);
      if (seed != 0) Paint(*tex, seed);
      backend.DrawFrame(list, view, background);
      SDL_RenderFlush(renderer.get());
      EXPECT_NE(tex->lender(), nullptr);
      EXPECT_TRUE(SamePixels(out.get(), Reference(*tex, dsts).get()));
      screenshot.DrawFrame(list, view, background);
      SDL_RenderFlush(capture.get());
      EXPECT_TRUE(SamePixels(shot.get(), out.get()));
    }
    backend.DrawFrame(other, view, background);
    EXPECT_NE(gone->lender(), nullptr);
    gone->ReadPixels([](SDL_Surface* s) { EXPECT_TRUE(s); });
    gone.reset();  // the backend forgets it
    const SDL_Surface* s = tex->surface();
    last.assign(static_cast<const uint8_t*>(s->pixels), static_cast<const uint8_t*>(s->pixels) + s->pitch * s->h);
  }
  EXPECT_EQ(tex->lender(), nullptr);
  ASSERT_TRUE(tex->surface());
  const SDL_Surface* s = tex->surface();
  EXPECT_EQ(std::vector<uint8_t>(static_cast<const uint8_t*>(s->pixels),
                                 static_cast<const uint8_t*>(s->pixels) + s->pitch * s->h),
            last);
}

}  // namespace
}  // namespace nr
