// What foot soldiers cost. The activity window should make soldiers far from the hero nearly free:
// Truc3 with 1,000 dormant sword soldiers against Truc3 with none ("dormant_ratio", goal at most
// 1.10; "box2d_extra" is what Box2D alone spends on those 1,000 bodies, over the plain frame).
// Awake soldiers patrol, cast rays and animate: 60 of them around the hero against a bare Box2D
// program that steps a copy of the level's whole world, moves its bodies where the game moved them
// and casts the same rays and overlaps ("awake_vs_level_box2d", goal at most 1.5; Box2DReplay.h).
// For context: against the same copy left standing, with no rays ("awake_vs_still_box2d"), and
// against 60 boxes on a plain slab ("awake_vs_box2d").
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BareWorldCopy.h"
#include "Box2DReplay.h"
#include "app/GameContext.h"
#include "enemies/FootSoldier.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PrefStore.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesPerSample = 30;

// Truc3 after its opening fade, the hero standing at the start, with `count` copies of its first
// sword soldier spread over [x0, x1], each patrolling three units either side of its spot.
class SoldierLevel {
 public:
  SoldierLevel(int count, float x0, float x1)
      : game_(NR_CONTENT_DIR, std::make_unique<nr::PrefStore>(), 1) {
    nr::Runtime& rt = game_.runtime();
    rt.SetQuietLog(true);
    game_.prefs().SetInt("GodMode", 1);  // the awake soldiers strike him; he must stay on his feet
    rt.LoadSceneNowByName("Truc3");
    nr::Scene& scene = *rt.scene();
    nr::GameObject* model = scene.FindByPath("Enemies/SwordA");
    for (nr::GameObject* o : scene.objects())
      if (o->GetComponent<nr::FootSoldier>() && o != model) scene.Destroy(o);
    for (int i = 0; i < count; ++i) {
      const float x = count > 1 ? x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(count - 1) : x0;
      nr::GameObject* copy = scene.Instantiate(*model, nr::Vec3{x, 1.75f, 0}, 0.0f);
      auto* s = copy->GetComponent<nr::FootSoldier>();
      s->boderInL = Marker(scene, x - 3);
      s->boderInR = Marker(scene, x + 3);
      s->boderOutL = Marker(scene, x - 6);
      s->boderOutR = Marker(scene, x + 6);
    }
    scene.Destroy(model);
    Run(2.0);  // the fade, and every soldier settled into its state
  }

  void Run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) game_.runtime().Frame(kFrame);
  }
  [[gnu::noinline]] double Sample() {
    const auto start = Clock::now();
    for (int i = 0; i < kFramesPerSample; ++i) {
      game_.runtime().Frame(kFrame);
      box2dSeconds_ += box2d().GetProfile().step / 1000.0;  // Box2D times its own steps
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
  }
  b2World& box2d() { return nr::PhysicsWorld::Of(scene()).box2d(); }
  nr::Scene& scene() { return *game_.runtime().scene(); }
  // The time spent inside Box2D's own steps during the samples so far.
  double box2dSeconds() const { return box2dSeconds_; }

 private:
  static nr::GameObject* Marker(nr::Scene& scene, float x) {
    nr::GameObject* m = scene.CreateObject("Border");
    m->transform().SetPosition({x, 1.75f, 0});
    return m;
  }
  nr::app::GameContext game_;
  double box2dSeconds_ = 0;
};

// The same bodies in Box2D alone: a ground slab and `count` soldier boxes standing on it.
class BareWorld {
 public:
  explicit BareWorld(int count) : world_(b2Vec2(0, -9.81f)) {
    b2BodyDef groundDef;
    b2Body* ground = world_.CreateBody(&groundDef);
    b2PolygonShape slab;
    slab.SetAsBox(100, 0.5f, b2Vec2(75, 0.5f), 0);
    ground->CreateFixture(&slab, 0);
    for (int i = 0; i < count; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.fixedRotation = true;
      def.gravityScale = 2;
      def.position.Set(10 + 24 * static_cast<float>(i) / 59, 1.75f);
      b2Body* body = world_.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(0.3f, 0.75f);
      b2FixtureDef fd;
      fd.shape = &box;
      fd.density = 1;
      fd.filter.groupIndex = -1;  // soldiers pass through each other, as in the game
      body->CreateFixture(&fd);
    }
  }
  double Sample() { return Step(world_); }
  // The same game time as a level sample: 25 physics steps of 0.02 s.
  static double Step(b2World& world) {
    const auto start = Clock::now();
    for (int i = 0; i < kFramesPerSample * 5 / 6; ++i) world.Step(0.02f, 8, 3);
    return std::chrono::duration<double>(Clock::now() - start).count();
  }

 private:
  b2World world_;
};

void BM_DormantSoldiers(benchmark::State& state) {
  SoldierLevel none(0, 0, 0);
  SoldierLevel dormant(1000, 60, 140);  // the hero stands near x 6: all of them are 35+ units away
  // For context: what Box2D alone spends on each world, so that its own share of the difference
  // (its per-step walks over every body and contact, asleep or not) shows beside the ratio.
  auto bareNone = nr::bench::CopyWorld(none.box2d());
  auto bareDormant = nr::bench::CopyWorld(dormant.box2d());
  double tNone = 0, tDormant = 0, tBareNone = 0, tBareDormant = 0;
  for (auto _ : state) {
    tNone += none.Sample();
    tDormant += dormant.Sample();
    tBareNone += BareWorld::Step(*bareNone);
    tBareDormant += BareWorld::Step(*bareDormant);
  }
  state.counters["dormant_ratio"] = tDormant / tNone;
  state.counters["box2d_extra"] = (tBareDormant - tBareNone) / tNone;
}
BENCHMARK(BM_DormantSoldiers)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AwakeSoldiers(benchmark::State& state) {
  SoldierLevel awake(60, 10, 34);  // all within the window of the hero near x 6, short of the first gap
  BareWorld bare(60);
  // A second, identical level records 6 s of what its world is asked to do, for the replay.
  SoldierLevel recorded(60, 10, 34);
  nr::bench::StepTrace trace(recorded.scene());
  recorded.Run(6.0);
  nr::bench::Box2DReplay replay(trace);
  // The level's own world copied into a bare one: the same 60 bodies, the hero and the level's
  // shapes, standing still there with nobody casting rays.
  std::vector<b2Body*> copied;
  auto copy = trace.Start(copied);
  double tGame = 0, tBare = 0, tCopy = 0, tReplay = 0;
  for (auto _ : state) {
    tGame += awake.Sample();
    tBare += bare.Sample();
    tCopy += BareWorld::Step(*copy);
    tReplay += replay.Run<Clock>(kFramesPerSample * 5 / 6);
  }
  state.counters["awake_vs_box2d"] = tGame / tBare;
  state.counters["awake_vs_still_box2d"] = tGame / tCopy;
  state.counters["awake_vs_level_box2d"] = tGame / tReplay;
  state.counters["box2d_share"] = awake.box2dSeconds() / tGame;
  state.counters["queries_per_step"] =
      static_cast<double>(replay.queries()) / static_cast<double>(trace.steps().size());
}
BENCHMARK(BM_AwakeSoldiers)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One side alone, for profiles (perf, callgrind): Truc3 with no soldier (0), 1,000 dormant ones (1)
// or 60 awake ones (2), a sample of frames per iteration, or (3) the bare replay of the last. A
// fixed count of samples, so that instruction counts compare from run to run.
void BM_SoldierLevel(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  SoldierLevel level(kind == 0 ? 0 : kind == 1 ? 1000 : 60, kind == 1 ? 60 : 10, kind == 1 ? 140 : 34);
  if (kind < 3) {
    for (auto _ : state) benchmark::DoNotOptimize(level.Sample());
    return;
  }
  nr::bench::StepTrace trace(level.scene());
  level.Run(6.0);
  nr::bench::Box2DReplay replay(trace);
  for (auto _ : state) benchmark::DoNotOptimize(replay.Run<Clock>(kFramesPerSample * 5 / 6));
}
BENCHMARK(BM_SoldierLevel)->DenseRange(0, 3)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
