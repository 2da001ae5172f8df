// Ray casts, line casts and overlap queries with layer masks and the query settings.
#include "PhysicsFixture.h"

namespace nr::test {
namespace {

// A wall (layer 9), a trigger (layer 10) behind it and a ball (layer 11) around the origin.
class QueryTest : public PhysicsTest {
 protected:
  // Called by each test and not from SetUp, because a test that needs other settings must call
  // Reset first, and Reset discards the scene. Along the x axis the ball covers -0.5 to 0.5, the
  // wall 4.5 to 5.5 and the sensor 9.5 to 10.5; the expected distances follow from these faces.
  void Build() {
    StaticBox("Wall", {5, 0}, {1, 4}, 9);
    TriggerZone("Sensor", {10, 0}, {1, 4})->SetLayer(10);
    GameObject* ball = Object("Ball", {0, 0}, 11);
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  }
  // A miss becomes the empty string, so hits and misses can be compared with the same assertion.
  static std::string NameOf(const RaycastHit2D& h) { return h ? h.collider->gameObject().name() : ""; }
};

// When hit is empty the test stops after the name check, so hitDistance and normal are then
// unused.
struct RayCase {
  const char* name;
  Vec2 origin, direction;
  float distance;
  int mask;
  const char* hit;  // "" for none
  float hitDistance;
  Vec2 normal;
};

constexpr float kInf = std::numeric_limits<float>::infinity();

class RaycastTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, FirstHitHonoursMaskAndStartInside) {
  Build();
  const RayCase& c = GetParam();
  RaycastHit2D h = Physics2D::Raycast(*scene, c.origin, c.direction, c.distance, c.mask);
  ASSERT_EQ(NameOf(h), c.hit);
  if (!h) return;
  EXPECT_NEAR(h.distance, c.hitDistance, 1e-4f);
  EXPECT_NEAR(h.normal.x, c.normal.x, 1e-4f);
  EXPECT_NEAR(h.normal.y, c.normal.y, 1e-4f);
  // Distances are in world units whatever the length of the direction: from x 1 along {10, 0}, a
  // hit at 3.5 lies at x 4.5, not at 36.
  Vec2 expectedPoint = c.origin + c.direction.Normalized() * c.hitDistance;
  EXPECT_NEAR(h.point.x, expectedPoint.x, 1e-4f);
  EXPECT_NEAR(h.point.y, expectedPoint.y, 1e-4f);
  // The fraction is the share of the allowed distance, 3.5 / 7 = 0.5 for LongEnough; it cannot be
  // worked out this way for an infinite or zero distance.
  if (std::isfinite(c.distance) && c.distance > 0) {
    EXPECT_NEAR(h.fraction, c.hitDistance / c.distance, 1e-4f);
  }
}

// Rays from x 1 start outside the ball and meet the wall at 4.5, hence 3.5. A ray that starts
// inside a collider reports it at distance 0 with a normal opposite to the ray, unless the mask
// leaves that collider out; then it goes on to the wall, 4.5 away. A zero direction hits nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTest,
    ::testing::Values(
        RayCase{"HitsNearestSolid", {1, 0}, {1, 0}, kInf, kAllLayers, "Wall", 3.5f, {-1, 0}},
        RayCase{"MaskSkipsWallAndHitsTrigger", {1, 0}, {1, 0}, kInf, LayerBit(10) | LayerBit(11), "Sensor", 8.5f, {-1, 0}},
        RayCase{"MaskSkipsEverything", {1, 0}, {1, 0}, kInf, LayerBit(3), "", 0, {}},
        RayCase{"TooShort", {1, 0}, {1, 0}, 3.0f, kAllLayers, "", 0, {}},
        RayCase{"LongEnough", {1, 0}, {1, 0}, 7.0f, kAllLayers, "Wall", 3.5f, {-1, 0}},
        RayCase{"DirectionNeedNotBeUnit", {1, 0}, {10, 0}, 4.0f, kAllLayers, "Wall", 3.5f, {-1, 0}},
        RayCase{"FromBelow", {5, -5}, {0, 1}, kInf, kAllLayers, "Wall", 3.0f, {0, -1}},
        RayCase{"StartsInsideReportsItAtZero", {0, 0}, {1, 0}, kInf, kAllLayers, "Ball", 0.0f, {-1, 0}},
        RayCase{"StartsInsideMaskedOut", {0, 0}, {1, 0}, kInf, LayerBit(9), "Wall", 4.5f, {-1, 0}},
        RayCase{"ZeroLengthInside", {0.2f, 0}, {0, 1}, 0.0f, kAllLayers, "Ball", 0.0f, {0, -1}},
        RayCase{"NoDirection", {1, 0}, {0, 0}, kInf, kAllLayers, "", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LineCase {
  const char* name;
  Vec2 start, end;
  int mask;
  const char* hit;
  float hitDistance;
};

class LinecastTest : public QueryTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LinecastTest, FirstHitAlongTheSegment) {
  Build();
  const LineCase& c = GetParam();
  RaycastHit2D h = world().Linecast(c.start, c.end, c.mask);
  ASSERT_EQ(NameOf(h), c.hit);
  if (h) {
    EXPECT_NEAR(h.distance, c.hitDistance, 1e-4f);
  }
}

// Backwards starts at x 20 and meets the sensor's far face at 10.5, so 9.5. TriggerBehindWall
// starts at 6, between wall and sensor. A segment of no length still reports the collider it lies
// in.
INSTANTIATE_TEST_SUITE_P(Cases, LinecastTest,
                         ::testing::Values(LineCase{"HitsWall", {1, 0}, {20, 0}, kAllLayers, "Wall", 3.5f},
                                           LineCase{"EndsShort", {1, 0}, {4, 0}, kAllLayers, "", 0},
                                           LineCase{"TriggerBehindWall", {6, 0}, {20, 0}, LayerBit(10), "Sensor", 3.5f},
                                           LineCase{"Backwards", {20, 0}, {1, 0}, kAllLayers, "Sensor", 9.5f},
                                           LineCase{"PointInsideBall", {0, 0}, {0, 0}, kAllLayers, "Ball", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, SettingsCanTurnOffTriggerHitsAndStartInsideHits) {
  PhysicsSettings s;
  s.queriesHitTriggers = false;
  s.queriesStartInColliders = false;
  // This has to come before Build, since it replaces the scene that Build fills.
  Reset(s);
  Build();
  // The mask names only the sensor's layer, so just the trigger setting can keep it from being
  // reported.
  EXPECT_EQ(NameOf(world().Raycast({1, 0}, {1, 0}, kInf, LayerBit(10))), "");
  EXPECT_EQ(world().OverlapPoint({10, 0}), nullptr);
  // From inside the ball the ray leaves it unreported and meets the wall.
  RaycastHit2D h = world().Raycast({0, 0}, {1, 0});
  EXPECT_EQ(NameOf(h), "Wall");
  EXPECT_NEAR(h.distance, 4.5f, 1e-4f);
}

TEST_F(QueryTest, QueriesSeeAStaticColliderMovedByItsTransform) {
  Build();
  // No step runs between the move and the ray, so the query itself must take up the new transform.
  // The near face is now at 6.5, which is 5.5 from the start.
  scene->Find("Wall")->transform().SetPosition({7, 0});
  RaycastHit2D h = world().Raycast({1, 0}, {1, 0});
  EXPECT_EQ(NameOf(h), "Wall");
  EXPECT_NEAR(h.distance, 5.5f, 1e-4f);
}

TEST_F(PhysicsTest, OverlapCircleAllReturnsEveryColliderOnceInCreationOrder) {
  StaticBox("Box", {19, 0}, {1, 1}, 1);
  Object("Round", {21, 1}, 2)->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  // Concave: split into several convex parts, still one collider.
  Object("Concave", {20, -1}, 3)->AddComponent<PolygonCollider2D>()->SetPoints(
      {{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {-1, 0}});
  // Ground made of many short segments, several of them inside the circle.
  GameObject* ground = Object("Ground", {0, 0}, 4);
  auto* edge = ground->AddComponent<EdgeCollider2D>();
  std::vector<Vec2> pts;
  // At y -1.8 the circle of radius 2 around {20, 0} reaches from about x 19.1 to 20.9, so it
  // touches the segments on both sides of x 20.
  for (int i = 40; i >= 0; --i) pts.push_back({static_cast<float>(i), -1.8f});
  edge->SetPoints(pts);
  TriggerZone("Trigger", {20, 1.5f}, {0.5f, 0.5f})->SetLayer(5);
  StaticBox("Far", {30, 0}, {1, 1}, 1);
  // If the outline stayed in one piece, the check for duplicates below would prove nothing about
  // split polygons.
  ASSERT_GT(scene->Find("Concave")->GetComponent<PolygonCollider2D>()->shapeCount(), 1);

  auto names = [](const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject().name());
    return out;
  };
  using ::testing::ElementsAre;
  EXPECT_THAT(names(world().OverlapCircleAll({20, 0}, 2.0f)), ElementsAre("Box", "Round", "Concave", "Ground", "Trigger"));
  // Clearing bits 2 and 4 drops Round and Ground and leaves the order of the others unchanged.
  EXPECT_THAT(names(Physics2D::OverlapCircleAll(*scene, {20, 0}, 2.0f, ~LayerBit(2) & ~LayerBit(4))),
              ElementsAre("Box", "Concave", "Trigger"));
  EXPECT_THAT(names(world().OverlapCircleAll({25, 5}, 1.0f)), ElementsAre());
  EXPECT_EQ(world().OverlapCircle({20, 0}, 2.0f, LayerBit(3))->gameObject().name(), "Concave");
  // The box covers x 18.5 to 19.5 and y -0.5 to 0.5, so this point is inside it but off centre.
  EXPECT_EQ(world().OverlapPoint({19.2f, 0.3f})->gameObject().name(), "Box");
  EXPECT_EQ(world().OverlapPoint({20, -3}), nullptr);  // under the ground line: edges have no inside
}

}  // namespace
}  // namespace nr::test
