// Collider geometry: convex splitting of polygon outlines and bad shapes that must be reported,
// never passed on to Box2D.
#include <cmath>
#include <functional>

#include "PhysicsFixture.h"
#include "platform/physics/ConvexDecomposition.h"

namespace nr::test {
namespace {

// Feeds outlines to the convex splitter and checks the pieces by size, winding and total area,
// then gives colliders shapes that cannot be built and expects one logged error and no geometry.
// Two small generators supply round and star-shaped outlines in either winding or with dents. The
// remaining tests drop bodies on concave and nearly degenerate colliders, to show that split parts
// and welded points behave as one surface in the simulation.
std::vector<Vec2> RegularPolygon(int n, float r, bool clockwise = false) {
  std::vector<Vec2> pts;
  for (int i = 0; i < n; ++i) {
    float a = (clockwise ? -1.0f : 1.0f) * 2.0f * math::kPi * static_cast<float>(i) / static_cast<float>(n);
    pts.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return pts;
}

// Corners alternate between the two radii, starting with outer at angle 0, so five points give ten
// corners 36 degrees apart, and each inner corner is a dent when inner is small enough.
std::vector<Vec2> Star(int points, float outer, float inner) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 2 * points; ++i) {
    float a = math::kPi * static_cast<float>(i) / static_cast<float>(points);
    float r = i % 2 ? inner : outer;
    pts.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return pts;
}

struct OutlineCase {
  const char* name;
  std::vector<Vec2> outline;
  int maxPieces;  // the split should not be wasteful
};

class DecomposeTest : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(DecomposeTest, PiecesAreConvexSmallAndCoverTheOutlineExactly) {
  const OutlineCase& c = GetParam();
  std::vector<std::vector<Vec2>> pieces;
  std::string problem;
  // 8 is the most corners a piece may have, the limit that the size check below repeats.
  ASSERT_TRUE(ConvexDecomposition::Decompose(c.outline, 8, pieces, problem)) << problem;
  EXPECT_LE(static_cast<int>(pieces.size()), c.maxPieces);
  double total = 0;
  for (const auto& p : pieces) {
    EXPECT_GE(p.size(), 3u);
    EXPECT_LE(p.size(), 8u);
    EXPECT_TRUE(ConvexDecomposition::IsConvex(p));
    EXPECT_GT(ConvexDecomposition::SignedArea(p), 0.0f);  // counter-clockwise
    total += ConvexDecomposition::SignedArea(p);
  }
  // A gap between pieces would lower the sum and an overlap would raise it. A clockwise outline
  // has negative area while its pieces are positive, hence the fabs.
  EXPECT_NEAR(total, std::fabs(ConvexDecomposition::SignedArea(c.outline)), 1e-4);
}

// The limits follow from the corner count: a convex outline of n corners cut into k pieces of at
// most 8 needs n <= 6k + 2, so 20 corners need 3 pieces and 12 need 2. The last outline loses its
// repeated and collinear corners and becomes a plain square.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DecomposeTest,
    ::testing::Values(OutlineCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
                      OutlineCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
                      OutlineCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
                      OutlineCase{"UShape", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
                      OutlineCase{"Star", Star(5, 2, 0.8f), 6},
                      OutlineCase{"ManySidedConvex", RegularPolygon(20, 1), 3},
                      OutlineCase{"ClockwiseManySided", RegularPolygon(12, 1, true), 2},
                      OutlineCase{"CollinearAndRepeatedCorners", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadOutline {
  const char* name;
  std::vector<Vec2> outline;
  const char* problem;
};

class BadOutlineTest : public ::testing::TestWithParam<BadOutline> {};

TEST_P(BadOutlineTest, IsRejectedWithAReason) {
  std::vector<std::vector<Vec2>> pieces;
  std::string problem;
  EXPECT_FALSE(ConvexDecomposition::Decompose(GetParam().outline, 8, pieces, problem));
  EXPECT_THAT(problem, ::testing::HasSubstr(GetParam().problem));
  // A rejected outline must not leave a partial split behind for the caller to use.
  EXPECT_TRUE(pieces.empty());
}

// Points on one line count as too few because collinear corners are dropped before counting.
// Bowtie has unequal halves and a net area of 1, so only a crossing test can find it; in
// EvenBowtie the halves cancel to 0 and the area is reported instead.
INSTANTIATE_TEST_SUITE_P(
    Outlines, BadOutlineTest,
    ::testing::Values(BadOutline{"Empty", {}, "fewer than 3"},
                      BadOutline{"TwoPoints", {{0, 0}, {1, 1}}, "fewer than 3"},
                      BadOutline{"AllOnALine", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, "fewer than 3"},
                      BadOutline{"OnePointRepeated", {{1, 1}, {1, 1}, {1, 1}}, "fewer than 3"},
                      BadOutline{"Bowtie", {{0, 0}, {2, 1}, {2, 0}, {0, 2}}, "crosses itself"},
                      BadOutline{"EvenBowtie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, "no area"},
                      BadOutline{"NotANumber", {{0, 0}, {1, 0}, {NAN, 1}}, "not a finite number"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadShape {
  const char* name;
  std::function<Collider2D*(GameObject*)> make;
};

class BadShapeTest : public PhysicsTest, public ::testing::WithParamInterface<BadShape> {};

TEST_P(BadShapeTest, LogsOneErrorNamingTheObjectAndBuildsNothing) {
  GameObject* go = Object("Broken", {0, 0});
  // Without gravity the body stays at the origin, where the ray below is aimed.
  go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  Collider2D* c = GetParam().make(go);
  Steps(3);
  go->transform().SetLocalScale({2, 2, 1});  // rebuilds: still bad, but reported only once
  Steps(3);
  EXPECT_EQ(c->shapeCount(), 0);
  // The ray runs straight down through the object, so a shape left over from either build would be
  // hit.
  EXPECT_FALSE(world().Raycast({0, 5}, {0, -1}));
  // An assertion that stops the test, because the next line reads the last event and expects it to
  // be this error.
  ASSERT_EQ(Errors(), 1);
  std::string message = rt->events().events().back()["message"];
  EXPECT_THAT(message, ::testing::HasSubstr("\"Broken\""));
  EXPECT_THAT(message, ::testing::HasSubstr(c->GetType().name));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BadShapeTest,
    ::testing::Values(
        BadShape{"FlatBox", [](GameObject* g) -> Collider2D* { auto* c = g->AddComponent<BoxCollider2D>(); c->SetSize({1, 0}); return c; }},
        BadShape{"ZeroCircle", [](GameObject* g) -> Collider2D* { auto* c = g->AddComponent<CircleCollider2D>(); c->SetRadius(0); return c; }},
        BadShape{"NaNCircle", [](GameObject* g) -> Collider2D* { auto* c = g->AddComponent<CircleCollider2D>(); c->SetRadius(NAN); return c; }},
        BadShape{"BowtiePolygon", [](GameObject* g) -> Collider2D* {
          auto* c = g->AddComponent<PolygonCollider2D>();
          c->SetPoints({{0, 0}, {2, 1}, {2, 0}, {0, 2}});
          return c;
        }},
        BadShape{"SlimPolygon", [](GameObject* g) -> Collider2D* {
          auto* c = g->AddComponent<PolygonCollider2D>();
          // The corners are distinct and the outline does not cross itself, but at 0.0001 high it
          // is too thin to build.
          c->SetPoints({{0, 0}, {1, 0}, {0.5f, 0.0001f}});
          return c;
        }},
        BadShape{"OnePointEdge", [](GameObject* g) -> Collider2D* {
          auto* c = g->AddComponent<EdgeCollider2D>();
          // The two points are 1 mm apart and weld into one, which leaves no segment.
          c->SetPoints({{0, 0}, {0.001f, 0}});
          return c;
        }},
        BadShape{"TwoPointLoop", [](GameObject* g) -> Collider2D* {
          auto* c = g->AddComponent<EdgeCollider2D>();
          c->SetLoop(true);
          // The last two points weld, so only two of the three remain, too few to close a loop.
          c->SetPoints({{0, 0}, {1, 0}, {1, 0.001f}});
          return c;
        }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ConcavePolygonBodyRestsFlatOnItsParts) {
  TileFloor("Floor", 10);
  GameObject* go = Object("Cup", {5, 2});
  // A cup with a base 0.3 thick and walls 0.5 wide; its lowest edge is at local y 0, so at rest
  // the object's own position is at floor height.
  go->AddComponent<PolygonCollider2D>()->SetPoints({{-1, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0.5f, 0.3f}, {-0.5f, 0.3f}, {-0.5f, 1}, {-1, 1}});
  go->AddComponent<Rigidbody2D>();
  Steps(80);
  auto* shape = go->GetComponent<PolygonCollider2D>();
  EXPECT_GT(shape->shapeCount(), 1);
  EXPECT_NEAR(shape->bounds().min.y, 0.0f, 0.03f);
  EXPECT_NEAR(go->transform().rotation(), 0.0f, 0.5f);
  // With the cup at x 5 the hollow covers x 4.5 to 5.5 above y 0.3, and the left wall covers 4 to
  // 4.5. A convex hull would wrongly contain the first point.
  EXPECT_FALSE(shape->OverlapPoint({5, 0.8f}));  // the cup's hollow
  EXPECT_TRUE(shape->OverlapPoint({4.2f, 0.8f}));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PhysicsTest, NearDuplicateEdgePointsAreWeldedNotRejected) {
  GameObject* go = Object("Ledge", {0, 0});
  auto* edge = go->AddComponent<EdgeCollider2D>();
  edge->SetPoints({{-2, 0}, {0, 0}, {0.001f, 0}, {2, 0}});
  // Centred on x 0, so it lands right on the welded corner.
  GameObject* box = DynamicBox("Box", {0, 1}, {1, 1});
  Steps(60);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
  EXPECT_EQ(Errors(), 0);
  // Open edges collide from both sides.
  GameObject* under = DynamicBox("Under", {1, -2}, {0.5f, 0.5f});
  // Negative gravity lifts this box against the underside of the ledge, where its half height of
  // 0.25 puts its centre at -0.25.
  Body(under).SetGravityScale(-1);
  Steps(60);
  EXPECT_NEAR(under->transform().position().y, -0.25f, 0.03f);
}

}  // namespace
}  // namespace nr::test
