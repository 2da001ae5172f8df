// Steady-state physics steps and queries allocate nothing: resting and sliding contacts, a
// trigger overlap and their callbacks reuse the world's buffers.
#include <atomic>
#include <cstdlib>
#include <new>

#include "PhysicsFixture.h"

namespace {
// Off except around the measured loop, so allocations made by scene setup and by the test
// framework are not counted.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
[[gnu::noinline]] void CountAllocation() { g_allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

// Counting replacements of the global allocation functions (the aligned forms keep the defaults).
// Kept out of line so that the compiler does not pair an inlined new with free().
[[gnu::noinline]] void* operator new(std::size_t n) {
  if (g_counting.load(std::memory_order_relaxed)) CountAllocation();
  // malloc(0) may return null, which would look like a failure here, so a request for 0 bytes asks
  // for 1.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the single-object form, so an array allocation is counted once.
[[gnu::noinline]] void* operator new[](std::size_t n) { return operator new(n); }
[[gnu::noinline]] void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (g_counting.load(std::memory_order_relaxed)) CountAllocation();
  return std::malloc(n ? n : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
// Every replaced form of new gets its memory from malloc, so each delete must hand it back with
// free; change the two sides together.
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace nr::test {
namespace {

// Counts callbacks without allocating.
class Tally : public Component {
  NR_COMPONENT(Tally, Component)
 public:
  static void Reflect(TypeBuilder<Tally>&) {}
  long calls = 0;
  // Adds contact points rather than callbacks: a contact with two points adds 2 per step.
  void OnCollisionStay2D(const Collision2D& c) override { calls += c.contactCount; }
  void OnTriggerStay2D(Collider2D&) override { ++calls; }
};

TEST_F(PhysicsTest, SteadyStepsAndQueriesDoNotAllocate) {
  auto box = [&](const std::string& name, Vec2 at, bool body) {
    GameObject* go = Object(name, at);
    go->AddComponent<BoxCollider2D>();
    if (body) go->AddComponent<Rigidbody2D>();
    go->AddComponent<Tally>();
    return go;
  };
  TileFloor("Floor", 60);
  for (int i = 0; i < 3; ++i) box("Rest" + std::to_string(i), {2.5f + 2.0f * static_cast<float>(i), 0.5f}, true);
  GameObject* slider = box("Slider", {20.5f, 0.5f}, true);
  slider->GetComponent<BoxCollider2D>()->SetFriction(0);
  GameObject* hero = box("Hero", {40.5f, 0.5f}, true);
  // The offset is local to the hero, which puts the circle at (40.5, 0), level with the bottom of
  // the hero's box.
  Object("Feet", {0, -0.5f}, 0, &hero->transform())->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
  GameObject* zone = box("Zone", {40.5f, 1}, false);
  // Spans x 39 to 42 and y -0.5 to 2.5, so the hero stands inside it from the start.
  zone->GetComponent<BoxCollider2D>()->SetSize({3, 3});
  zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  Steps(60);
  // At 2 units/s the 105 steps of 0.02 s cover about 4.2 units, which ends well short of the hero
  // at x = 40.5.
  Body(slider).SetVelocity({2, 0});

  PhysicsWorld& w = world();
  std::vector<Collider2D*> found;
  // Reserved up front so that filling the results does not grow the vector while counting is on.
  found.reserve(16);
  long hits = 0;
  auto step = [&] {
    Body(hero).AddForce({0.1f, 0});
    w.FixedStep(0.02f);
    hits += w.Raycast({0, 5}, {1, -1}, 20) ? 1 : 0;
    hits += w.OverlapCircleNonAlloc({40.5f, 1}, 2, found);
  };
  for (int i = 0; i < 5; ++i) step();  // buffers grow to their working size
  // Cleared before counting starts and read after it stops, so only the 100 steps below can add to
  // it.
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 100; ++i) step();
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  // These totals show that the queries and callbacks really ran; without them a world that did
  // nothing would also pass with zero allocations. The warm-up steps count towards them too.
  EXPECT_GT(hits, 100);
  EXPECT_GT(slider->GetComponent<Tally>()->calls, 100);
  EXPECT_GT(zone->GetComponent<Tally>()->calls, 100);
}

}  // namespace
}  // namespace nr::test
