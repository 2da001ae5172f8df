// Drawing a full Truc1 frame with SDL's software renderer into a 1280x720 picture, one core:
//   SoftwareFrame   frames a second (goal: 60 or more), and the frame's time over blitting the same
//                   quads' texture rectangles from their atlas pages with bare SDL calls
//                   (draw_over_bare_sdl, for context: what the copy path itself costs)
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <unordered_map>

#include "ReturningPlayer.h"
#include "app/GameContext.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/Texture.h"
#include "platform/store/PrefStore.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each quad of the list as one SDL copy of its texture rectangle onto its screen rectangle.
struct BareBlits {
  SDL_Renderer* renderer;
  // Holds one SDL texture for each atlas page the list uses. The struct owns them, and `copies`
  // only borrows the pointers, so a copy is usable only while this map's textures live.
  std::unordered_map<const nr::Texture*, SDL_Texture*> textures;
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
  };
  // Worked out once in the constructor, so that a timed Draw spends nothing on vertices or
  // rectangles.
  std::vector<Copy> copies;

  BareBlits(SDL_Renderer* r, const nr::DrawList& list, const SDL_Rect& viewport) : renderer(r) {
    const nr::Rect view = list.view();
    // Pixels per view unit on each axis: a view 16 units wide in a 1280-pixel viewport gives sx =
    // 80.
    const float sx = static_cast<float>(viewport.w) / view.w, sy = static_cast<float>(viewport.h) / view.h;
    const auto& v = list.vertices();
    for (const nr::DrawCommand& cmd : list.commands()) {
      // Untextured commands have nothing to copy, so they are left out of the bare draw and of the
      // counters taken from `copies`.
      if (!cmd.texture) continue;
      SDL_Texture*& tex = textures[cmd.texture];
      // The lookup inserts a null entry the first time a page is met, so each page is uploaded
      // once however many commands use it.
      if (!tex) {
        tex = SDL_CreateTextureFromSurface(r, cmd.texture->surface());
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      }
      // Takes six indices, two triangles, as one quad: firstIndex 12 with indexCount 12 gives
      // quads at 12 and 18. A remainder shorter than six is dropped.
      for (uint32_t i = cmd.firstIndex; i + 6 <= cmd.firstIndex + cmd.indexCount; i += 6) {
        // Starts the bounds inverted so that the first vertex sets all of them. A rotated quad
        // becomes its enclosing upright box, and a mirrored one loses its flip.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f, u0 = 1e30f, v0 = 1e30f, u1 = -1e30f, v1 = -1e30f;
        for (uint32_t k = i; k < i + 6; ++k) {
          const nr::DrawVertex& d = v[list.indices()[k]];
          x0 = std::min(x0, d.position.x), x1 = std::max(x1, d.position.x);
          y0 = std::min(y0, d.position.y), y1 = std::max(y1, d.position.y);
          u0 = std::min(u0, d.uv.x), u1 = std::max(u1, d.uv.x);
          v0 = std::min(v0, d.uv.y), v1 = std::max(v1, d.uv.y);
        }
        const float tw = static_cast<float>(cmd.texture->width()), th = static_cast<float>(cmd.texture->height());
        // The source is cut to whole texels, at least 1x1: u from 0.25 to 0.5 on a 1024-wide page
        // gives x 256, width 256. View y grows upwards and SDL's downwards, so the top edge y1
        // sets dst.y: with view.y -5, view.h 10, sy 72 and y1 3, it lies 144 pixels below the
        // viewport's top.
        copies.push_back({tex,
                          SDL_Rect{static_cast<int>(u0 * tw), static_cast<int>(v0 * th),
                                   std::max(1, static_cast<int>((u1 - u0) * tw)), std::max(1, static_cast<int>((v1 - v0) * th))},
                          SDL_FRect{viewport.x + (x0 - view.x) * sx, viewport.y + (view.y + view.h - y1) * sy,
                                    (x1 - x0) * sx, (y1 - y0) * sy}});
      }
    }
  }
  // Needs the renderer still alive. SoftwareFrame declares `bare` after `renderer`, so it is
  // destroyed first.
  ~BareBlits() {
    for (auto& t : textures) SDL_DestroyTexture(t.second);
  }
  void Draw() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // Keeps the list's order, since blended quads that overlap depend on what was drawn before
    // them.
    for (const Copy& c : copies) SDL_RenderCopyF(renderer, c.texture, &c.src, &c.dst);
    // SDL may queue copies, so the flush brings their cost inside the caller's timing.
    SDL_RenderFlush(renderer);
  }
};

void SoftwareFrame(benchmark::State& state) {
  nr::app::GameContext game(NR_CONTENT_DIR, nr::bench::ReturningPlayer(), 1);
  game.runtime().SetQuietLog(true);
  game.runtime().SetFrameHook([&](nr::Runtime&) { game.input().BeginFrame(); });
  game.runtime().LoadSceneNowByName("Truc1");
  // Lets the level run for one game second. No frame is simulated after this, so every iteration
  // draws the same scene state.
  game.runtime().RunFor(1.0);
  nr::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
  nr::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  nr::RenderBackend backend(renderer.get());
  backend.SetLending(true);  // as a window's: the atlas pages work on the renderer's copies
  nr::RenderSystem& system = *game.runtime().scene()->GetSystem<nr::RenderSystem>();
  system.Render(backend);  // uploads
  // Built from that same state, so both sides of the ratio draw the same textured quads.
  BareBlits bare(renderer.get(), system.Collect(), backend.viewport());
  // An untimed first pass, as the game's renderer had above.
  bare.Draw();
  double tGame = 0, tBare = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    system.Render(backend);
    // Without this flush, work still queued by Render could be charged to the bare draw.
    SDL_RenderFlush(renderer.get());
    auto t1 = Clock::now();
    bare.Draw();
    auto t2 = Clock::now();
    tGame += std::chrono::duration<double>(t1 - t0).count();
    tBare += std::chrono::duration<double>(t2 - t1).count();
  }
  // Divides by the game's share alone, because the benchmark's own time also holds the bare draw:
  // 120 iterations with tGame at 1.5 s give 80.
  state.counters["fps"] = static_cast<double>(state.iterations()) / tGame;
  state.counters["draw_over_bare_sdl"] = tGame / tBare;
  double area = 0;
  // Sums whole rectangles, so overlaps count repeatedly and parts outside the picture count too. A
  // total of 1,843,200 pixels reads as 2 screens.
  for (auto& c : bare.copies) area += c.dst.w * c.dst.h;
  state.counters["quads"] = static_cast<double>(bare.copies.size());
  state.counters["screens_covered"] = area / (1280.0 * 720.0);
  state.counters["draw_calls"] = backend.drawCallsLastFrame();
  double bytes = 0, used = 0;
  for (const auto& t : game.runtime().GetService<nr::SpriteLibrary>()->atlas().textures()) {
    // Counts four bytes a pixel: a 2048x2048 page adds about 16.8 MB.
    bytes += 4.0 * t->width() * t->height();
    used += 1;
  }
  state.counters["atlas_mb"] = bytes / 1e6;
  state.counters["atlas_textures"] = used;
}
BENCHMARK(SoftwareFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
