// What a frame of a real level costs, as ratios within one run:
//   Truc1RealTime     game seconds simulated per wall-clock second, headless (goal: 2,000 or more)
//   Truc1StartUp      loading Truc1 in a fresh game, against the 0.2 s budget (goal: 1 or less)
//   Truc1FirstFrame   the same and its first drawn frame's list, the art rasterised, as a window
//                     starts: without a raster cache (/0), with an empty one and the baked art
//                     (/1, a first start), with the one an earlier start filled (/2), and with an
//                     empty one and no baked art (/5, a first start of an unbaked build) (goal: 1 or less)
//   DormantOverhead   a frame with 1,000 inactive crates (/0), 1,000 resting ones (/1) or both
//                     (/2), over the same level without them (goal: 1.10 or less)
//   StepVsBox2D       a 0.02 s game frame of Truc1 with 60 falling crates (one fixed step and every
//                     system), over stepping the same bodies and shapes in a bare Box2D world
//                     (goal: 1.5 or less)
//   FrameTimeSpread   the 99th percentile of frame times over the median, over 60 s of Truc1 with
//                     the hero running and jumping, recorded as --frame-times does (goal: 1.5 or less)
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "BareWorldCopy.h"
#include "app/FrameTimes.h"
#include "ReturningPlayer.h"
#include "app/GameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resource.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneJson.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PrefStore.h"

namespace {

using Clock = std::chrono::steady_clock;
using nr::bench::CopyWorld;

std::unique_ptr<nr::app::GameContext> LoadLevel(const char* scene) {
  auto game = std::make_unique<nr::app::GameContext>(NR_CONTENT_DIR, nr::bench::ReturningPlayer(), 1);
  game->runtime().SetQuietLog(true);
  game->runtime().SetFrameHook([g = game.get()](nr::Runtime&) { g->input().BeginFrame(); });
  game->runtime().LoadSceneNowByName(scene);
  return game;
}

// Crates from the content's own prefab, in a row above the level's start.
void AddCrates(nr::app::GameContext& game, int count, float y, bool active) {
  nr::Scene& scene = *game.runtime().scene();
  auto* prefab = game.runtime().resources().Get<nr::Prefab>("Crate");
  nr::SceneJsonLoader loader(scene, game.types(), game.runtime().resources());
  for (int i = 0; i < count; ++i) {
    nr::GameObject* crate = loader.InstantiatePrefab(*prefab);
    const int perRow = active ? 1000 : 40;  // resting crates side by side, not stacked
    crate->transform().SetPosition(
        {2.0f + 1.1f * static_cast<float>(i % perRow), y + 1.1f * static_cast<float>(i / perRow), 0});
    crate->SetActive(active);
  }
}

// A long static floor far below the level, for crates to rest on.
void AddFloor(nr::app::GameContext& game, float y) {
  nr::GameObject* floor = game.runtime().scene()->CreateObject("BenchFloor");
  floor->transform().SetPosition({600, y, 0});
  floor->AddComponent<nr::BoxCollider2D>()->SetSize({1400, 1});
}

double SecondsOf(const std::function<void()>& f) {
  const auto t0 = Clock::now();
  f();
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

void Truc1RealTime(benchmark::State& state) {
  auto game = LoadLevel("Truc1");
  game->runtime().RunFor(1.0);
  for (auto _ : state) game->runtime().Frame(1.0 / 60.0);
  state.counters["realtime_factor"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                         benchmark::Counter::kIsRate);
}
BENCHMARK(Truc1RealTime)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void Truc1StartUp(benchmark::State& state) {
  double total = 0;
  for (auto _ : state) total += SecondsOf([] { benchmark::DoNotOptimize(LoadLevel("Truc1")); });
  state.counters["over_budget"] = total / static_cast<double>(state.iterations()) / 0.2;
}
BENCHMARK(Truc1StartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

// A started game and, when drawn, what it was drawn with: SDL's software renderer as a window
// has it, into a 1280x720 picture, the pages uploaded and lent the renderer's pixels.
struct Started {
  std::unique_ptr<nr::app::GameContext> game;
  nr::SurfacePtr picture;
  nr::RendererPtr renderer;
  std::unique_ptr<nr::RenderBackend> backend;
  ~Started() {
    backend.reset();  // before the renderer and the game
    renderer.reset();
  }

  void Draw() {
    if (!backend) {
      picture.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
      renderer.reset(SDL_CreateSoftwareRenderer(picture.get()));
      backend = std::make_unique<nr::RenderBackend>(renderer.get());
      backend->SetLending(true);
    }
    game->runtime().scene()->GetSystem<nr::RenderSystem>()->Render(*backend);
    SDL_RenderFlush(renderer.get());
  }
};

// The art baked by the build, as a window finds it beside the binary; empty when not baked.
std::filesystem::path BakedArt() {
  std::error_code ec;
  return std::filesystem::is_directory(NR_BAKED_ART_DIR, ec) ? std::filesystem::path(NR_BAKED_ART_DIR)
                                                             : std::filesystem::path();
}

// Loads `scene` (Truc1) and collects its first frame, or draws it, the art rasterised (from
// `rasterCache` and `baked` when named). The game is handed back so that its end (which waits for
// the cache's writes) is not timed.
std::unique_ptr<Started> FirstFrame(const std::filesystem::path& rasterCache, bool draw = false,
                                    const char* scene = "Truc1", const std::filesystem::path& baked = BakedArt()) {
  auto started = std::make_unique<Started>();
  started->game = LoadLevel(scene);
  started->game->runtime().GetService<nr::SpriteLibrary>()->SetRasterCache(rasterCache, baked);
  if (draw) started->Draw();
  else benchmark::DoNotOptimize(started->game->runtime().scene()->GetSystem<nr::RenderSystem>()->Collect());
  return started;
}

// Argument 0: no raster cache; 1: an empty cache each time and the baked art (a first run);
// 2: the cache filled by an earlier run, as every later start finds it; 3: as 2 and drawn as a
// window draws it; 4: as 3, Truc1 entered from the level board (drawn first, not timed), as a
// player starts it; 5: as 1 without the baked art (a first run that rasterises and fills the cache).
void Truc1FirstFrame(benchmark::State& state) {
  const std::filesystem::path cache =
      std::filesystem::temp_directory_path() / ("nr_bench_art_" + std::to_string(::getpid()));
  std::filesystem::remove_all(cache);
  if (state.range(0) >= 2) FirstFrame(cache);
  double total = 0;
  for (auto _ : state) {
    if (state.range(0) == 1 || state.range(0) == 5) {
      state.PauseTiming();
      std::filesystem::remove_all(cache);
      state.ResumeTiming();
    }
    std::unique_ptr<Started> game;
    if (state.range(0) == 4) {
      state.PauseTiming();
      game = FirstFrame(cache, true, "Select");
      state.ResumeTiming();
      total += SecondsOf([&] {
        game->game->runtime().LoadSceneNowByName("Truc1");
        game->Draw();
      });
    } else if (state.range(0) == 0 || state.range(0) == 5) {
      total += SecondsOf([&] { game = FirstFrame(state.range(0) == 0 ? std::filesystem::path() : cache, false, "Truc1", {}); });
    } else {
      total += SecondsOf([&] { game = FirstFrame(cache, state.range(0) == 3); });
    }
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(cache);
  state.counters["over_budget"] = total / static_cast<double>(state.iterations()) / 0.2;
}
BENCHMARK(Truc1FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5);

// Frames of both games interleaved, so that the machine's load falls on both alike. Argument 0:
// 1,000 inactive crates; 1: 1,000 crates resting side by side on a floor; 2: both.
void DormantOverhead(benchmark::State& state) {
  auto plain = LoadLevel("Truc1");
  auto crowded = LoadLevel("Truc1");
  if (state.range(0) != 1) AddCrates(*crowded, 1000, 40, false);
  if (state.range(0) != 0) {
    AddFloor(*crowded, -200.5f);
    AddCrates(*crowded, 1000, -199.45f, true);
  }
  plain->runtime().RunFor(3.0);
  crowded->runtime().RunFor(3.0);  // the resting crates fall asleep
  // For context: what Box2D alone spends stepping the crowded world.
  auto bare = CopyWorld(nr::PhysicsWorld::Of(*crowded->runtime().scene()).box2d());
  // And with the sleeping crates made static (see docs/performance.md on freezing them).
  auto frozen = CopyWorld(nr::PhysicsWorld::Of(*crowded->runtime().scene()).box2d(), nullptr, true);
  double tPlain = 0, tCrowded = 0, tBare = 0, tFrozen = 0;
  int frames = 0;
  for (auto _ : state) {
    tPlain += SecondsOf([&] { plain->runtime().Frame(1.0 / 60.0); });
    tCrowded += SecondsOf([&] { crowded->runtime().Frame(1.0 / 60.0); });
    if (++frames % 6 != 0) {  // 50 steps a second
      tBare += SecondsOf([&] { bare->Step(0.02f, 8, 3); });
      tFrozen += SecondsOf([&] { frozen->Step(0.02f, 8, 3); });
    }
  }
  state.counters["with_over_without"] = tCrowded / tPlain;
  state.counters["box2d_over_without"] = tBare / tPlain;
  state.counters["box2d_static_over_without"] = tFrozen / tPlain;
}
BENCHMARK(DormantOverhead)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->Arg(0)->Arg(1)->Arg(2);

void StepVsBox2D(benchmark::State& state) {
  auto game = LoadLevel("Truc1");
  AddCrates(*game, 60, 6, true);
  game->runtime().Frame(0.02);
  auto bare = CopyWorld(nr::PhysicsWorld::Of(*game->runtime().scene()).box2d());
  double tGame = 0, tBare = 0;
  int frames = 0;
  for (auto _ : state) {
    tGame += SecondsOf([&] { game->runtime().Frame(0.02); });
    tBare += SecondsOf([&] { bare->Step(0.02f, 8, 3); });
    // Start over before everything has come to rest.
    if (++frames == 100) {
      state.PauseTiming();
      game = LoadLevel("Truc1");
      AddCrates(*game, 60, 6, true);
      game->runtime().Frame(0.02);
      bare = CopyWorld(nr::PhysicsWorld::Of(*game->runtime().scene()).box2d());
      frames = 0;
      state.ResumeTiming();
    }
  }
  state.counters["game_over_box2d"] = tGame / tBare;
}
BENCHMARK(StepVsBox2D)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

namespace {

void FrameTimeSpread(benchmark::State& state) {
  double spread = 0;
  for (auto _ : state) {
    auto game = LoadLevel("Truc1");
    nr::app::FrameTimes times(60 * 60 + 2);
    int frame = 0;
    game->runtime().SetFrameHook([&](nr::Runtime&) {
      times.Mark();
      // Run right, jumping now and then.
      if (frame == 0) game->input().QueueKey("d", true);
      if (frame % 90 == 30) game->input().QueueKey("Space", true);
      if (frame % 90 == 45) game->input().QueueKey("Space", false);
      ++frame;
      game->input().BeginFrame();
    });
    game->runtime().RunFor(60.0);
    times.Mark();
    spread = times.Quantile(0.99) / times.Quantile(0.5);
  }
  state.counters["p99_over_p50"] = spread;
}
BENCHMARK(FrameTimeSpread)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
