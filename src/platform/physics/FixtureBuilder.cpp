/*
 * Checks and tidies shape points, then attaches the resulting Box2D shapes to one body. Each Add
 * method refuses bad input through Reject, or hands a finished shape to Create, which makes the
 * fixture from the shared definition and records it in the output list. Points are used as given,
 * so callers map them to body space first, as they do lengths with MapLength. A refused shape does
 * not undo fixtures added before it.
 */
#include "platform/physics/FixtureBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Box2DConvert.h"

namespace nr {

namespace {

// Box2D merges polygon corners closer than half its linear slop and requires chain vertices to
// be more than one slop apart; weld a little more generously so that its checks always pass.
constexpr float kPolygonWeld = b2_linearSlop;
constexpr float kChainWeld = 2.0f * b2_linearSlop;
constexpr float kMinPolygonArea = b2_linearSlop * b2_linearSlop;

float CornerCross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Convex hull of at most 8 points (monotone chain), counter-clockwise, without collinear corners.
int Hull(Vec2* pts, int n, Vec2* hull) {
  // Insertion sort: at most 8 points (std::sort's larger-range code trips array-bound warnings).
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && (pts[j].x < pts[j - 1].x || (pts[j].x == pts[j - 1].x && pts[j].y < pts[j - 1].y)); --j)
      std::swap(pts[j], pts[j - 1]);
  // The lower pass pushes at most n points and the upper n - 1, so 8 points need 15 slots at most.
  Vec2 h[2 * b2_maxPolygonVertices];
  int k = 0;
  // Drops earlier points until the new one makes a clear left turn, which also removes collinear
  // corners. `floor` is the index where the current chain starts and protects the points up to it.
  auto keep = [&](Vec2 p, int floor) {
    while (k >= floor + 2) {
      Vec2 a = h[k - 2], b = h[k - 1];
      float tol = 1e-6f * (b - a).Length() * (p - b).Length();
      if (CornerCross(a, b, p) > tol) break;
      --k;
    }
    h[k++] = p;
  };
  for (int i = 0; i < n; ++i) keep(pts[i], 0);
  const int lower = k - 1;
  // Starts at n - 2 because the rightmost point already ends the lower chain. Points on one line
  // come out as just their two ends, m = 2, which AddPolygon refuses.
  for (int i = n - 2; i >= 0; --i) keep(pts[i], lower);
  int m = k - 1;  // the last point repeats the first
  if (m < 0) m = 0;
  for (int i = 0; i < m; ++i) hull[i] = h[i];
  return m;
}

}  // namespace

FixtureBuilder::FixtureBuilder(b2Body& body, const Affine2& toBody, const b2FixtureDef& base,
                               std::vector<b2Fixture*>& out)
    : body_(body), toBody_(toBody), def_(base), out_(out) {}

// Under uneven scaling the larger factor wins: factors 2 and 3 turn 0.5 into 1.5. Squaring makes
// mirroring irrelevant, and a negative r stays negative for the Add methods to refuse.
float FixtureBuilder::MapLength(float r) const {
  float sx = std::sqrt(toBody_.a * toBody_.a + toBody_.b * toBody_.b);
  float sy = std::sqrt(toBody_.c * toBody_.c + toBody_.d * toBody_.d);
  return r * std::max(sx, sy);
}

// Keeps the first problem only, and returns false so that callers can return the call itself.
bool FixtureBuilder::Reject(std::string problem) {
  if (problem_.empty()) problem_ = std::move(problem);
  return false;
}

b2Fixture* FixtureBuilder::Create(const b2Shape& shape) {
  // The shape is a local of the caller. Box2D clones it inside CreateFixture, so the pointer only
  // has to last for that call, and each call sets it anew.
  def_.shape = &shape;
  b2Fixture* f = body_.CreateFixture(&def_);
  if (f) {
    out_.push_back(f);
    ++added_;
  }
  return f;
}

bool FixtureBuilder::AddPolygon(std::span<const Vec2> points, float radius) {
  if (points.size() < 3) return Reject("a polygon needs at least 3 corners");
  // Also keeps the writes into the fixed arrays below within bounds.
  if (points.size() > static_cast<size_t>(b2_maxPolygonVertices)) return Reject("a convex part has more than 8 corners");
  Vec2 welded[b2_maxPolygonVertices];
  int n = 0;
  for (Vec2 p : points) {
    if (!IsFinite(p)) return Reject("a corner is not a finite number");
    bool unique = true;
    // Compares with every kept corner, not just the previous one, so repeats that are not adjacent
    // go as well.
    for (int i = 0; i < n; ++i)
      if ((welded[i] - p).SqrLength() <= kPolygonWeld * kPolygonWeld) unique = false;
    if (unique) welded[n++] = p;
  }
  if (n < 3) return Reject("the polygon has fewer than 3 distinct corners");
  Vec2 hull[b2_maxPolygonVertices];
  // Sorts `welded` in place and keeps only the hull, so the order of the given corners does not
  // matter and a dent is filled.
  int m = Hull(welded, n, hull);
  if (m < 3) return Reject("the polygon's corners lie on one line");
  float area = 0, longest = 0;
  for (int i = 0; i < m; ++i) {
    // Sums a fan of triangles from corner 0; the hull is counter-clockwise, so the total is
    // positive.
    area += CornerCross(hull[0], hull[i], hull[(i + 1) % m]) * 0.5f;
    longest = std::max(longest, (hull[(i + 1) % m] - hull[i]).Length());
  }
  // Twice the area over the longest side is the polygon's height across that side.
  if (area < kMinPolygonArea || 2 * area / longest < b2_linearSlop) return Reject("the polygon is too thin to collide");
  if (!std::isfinite(radius) || radius < 0) return Reject("the edge radius is not a number of 0 or more");

  b2Vec2 verts[b2_maxPolygonVertices];
  for (int i = 0; i < m; ++i) verts[i] = ToB2(hull[i]);
  b2PolygonShape shape;
  shape.Set(verts, m);
  // An edge radius of 0 still gets Box2D's own polygon skin; only a larger radius replaces it.
  shape.m_radius = std::max(b2_polygonRadius, radius);
  return Create(shape) != nullptr;
}

bool FixtureBuilder::AddCircle(Vec2 center, float radius) {
  if (!IsFinite(center)) return Reject("the circle's centre is not a finite number");
  if (!std::isfinite(radius) || radius <= 0) return Reject("the circle's radius must be above 0");
  b2CircleShape shape;
  shape.m_p = ToB2(center);
  shape.m_radius = radius;
  return Create(shape) != nullptr;
}

bool FixtureBuilder::AddChain(std::span<const Vec2> points, bool loop, float radius) {
  std::vector<b2Vec2> verts;
  verts.reserve(points.size());
  for (Vec2 p : points) {
    if (!IsFinite(p)) return Reject("an edge point is not a finite number");
    // Compares with the last kept point only, so a chain may come back to an earlier place.
    if (verts.empty() || (p - ToVec2(verts.back())).SqrLength() > kChainWeld * kChainWeld) verts.push_back(ToB2(p));
  }
  // CreateLoop adds the closing edge itself, so a last point that repeats the first must go or
  // that edge would be too short.
  if (loop)
    while (verts.size() > 1 && b2DistanceSquared(verts.front(), verts.back()) <= kChainWeld * kChainWeld)
      verts.pop_back();
  if (!std::isfinite(radius) || radius < 0) return Reject("the edge radius is not a number of 0 or more");
  b2ChainShape shape;
  if (loop) {
    if (verts.size() < 3) return Reject("a closed edge loop needs at least 3 distinct points");
    shape.CreateLoop(verts.data(), static_cast<int32>(verts.size()));
  } else {
    if (verts.size() < 2) return Reject("an edge chain needs at least 2 distinct points");
    // Ghost vertices continue the chain straight on, so its ends meet bodies as a plain line would.
    b2Vec2 prev = verts[0] + (verts[0] - verts[1]);
    // For a chain ending (0,0), (1,0) this is (2,0).
    b2Vec2 next = verts.back() + (verts.back() - verts[verts.size() - 2]);
    shape.CreateChain(verts.data(), static_cast<int32>(verts.size()), prev, next);
  }
  shape.m_radius = std::max(b2_polygonRadius, radius);
  return Create(shape) != nullptr;
}

}  // namespace nr
