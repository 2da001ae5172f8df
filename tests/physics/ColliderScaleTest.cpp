// Building many colliders on one object (a level's collision layer with many islands) costs time
// in proportion to their number.
#include <algorithm>
#include <chrono>

#include "PhysicsFixture.h"

namespace nr::test {
namespace {

class ColliderScaleTest : public PhysicsTest {
 protected:
  // Seconds to give one object `count` boxes laid out like a checkerboard's dark squares, under
  // a moving parent body when `underBody`.
  double BuildSeconds(int count, bool underBody) {
    Reset(PhysicsSettings());
    GameObject* parent = Object("Platform", {0, 0});
    if (underBody) parent->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* layer = Object("Collision", {0, 0}, 0, &parent->transform());
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
      const int row = i / 50, column = (i % 50) * 2 + row % 2;
      layer->AddComponent<BoxCollider2D>()->SetOffset({static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f});
    }
    Steps(1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(world().colliders().size(), static_cast<size_t>(count));
    return seconds;
  }
  double BestOfThree(int count, bool underBody) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) best = std::min(best, BuildSeconds(count, underBody));
    return best;
  }
};

TEST_F(ColliderScaleTest, TenTimesTheIslandsTakeAboutTenTimesAsLong) {
  for (bool underBody : {false, true}) {
    SCOPED_TRACE(underBody ? "under a body" : "static");
    const double small = BestOfThree(600, underBody);
    const double large = BestOfThree(6000, underBody);
    // Linear work gives about 10; a search over every collider for each one gives about 100.
    EXPECT_LT(large / small, 30.0) << "600 colliders: " << small << " s, 6000: " << large << " s";
  }
}

}  // namespace
}  // namespace nr::test
