// Building many colliders on one object (a level's collision layer with many islands) costs time
// in proportion to their number.
#include <time.h>

#include <algorithm>

#include "PhysicsFixture.h"

namespace nr::test {
namespace {

// Processor time of this thread, so that other work on a busy machine does not count.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class ColliderScaleTest : public PhysicsTest {
 protected:
  // Seconds to give one object `count` boxes laid out like a checkerboard's dark squares, under
  // a moving parent body when `underBody`.
  double BuildSeconds(int count, bool underBody) {
    Reset(PhysicsSettings());
    GameObject* parent = Object("Platform", {0, 0});
    if (underBody) parent->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* layer = Object("Collision", {0, 0}, 0, &parent->transform());
    const double start = ThreadSeconds();
    for (int i = 0; i < count; ++i) {
      const int row = i / 50, column = (i % 50) * 2 + row % 2;
      layer->AddComponent<BoxCollider2D>()->SetOffset({static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f});
    }
    Steps(1);
    const double seconds = ThreadSeconds() - start;
    EXPECT_EQ(world().colliders().size(), static_cast<size_t>(count));
    return seconds;
  }
  double BestOfFive(int count, bool underBody) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) best = std::min(best, BuildSeconds(count, underBody));
    return best;
  }
};

TEST_F(ColliderScaleTest, TenTimesTheIslandsTakeAboutTenTimesAsLong) {
  for (bool underBody : {false, true}) {
    SCOPED_TRACE(underBody ? "under a body" : "static");
    const double small = BestOfFive(600, underBody);
    const double large = BestOfFive(6000, underBody);
    // Linear work gives about 10; a search over every collider for each one gives about 100.
    EXPECT_LT(large / small, 30.0) << "600 colliders: " << small << " s, 6000: " << large << " s";
  }
}

}  // namespace
}  // namespace nr::test
