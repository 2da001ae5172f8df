/*
 * Builds quads and pie slices in the unit square, then maps each point twice: to world space
 * through the rectangle and matrix, and to texture space through the sprite's box. Both shapes
 * share these mappings, so picture and outline stay aligned.
 */
#include "platform/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/DrawList.h"

namespace nr {

namespace {
constexpr float kEps = 1e-4f;

// Where the ray from `c` at angle `deg` leaves the unit square.
Vec2 Exit(Vec2 c, float deg) {
  const float a = deg * math::kDeg2Rad;
  const Vec2 d{std::cos(a), std::sin(a)};
  float t = 1e9f;
  // The nearest side hit wins. Near-zero components are skipped: from corner (0, 0) at 90 degrees,
  // a cosine rounded slightly below zero would otherwise give t = 0 and leave the point at the
  // corner.
  if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
  const Vec2 p = c + d * t;
  return {math::Clamp01(p.x), math::Clamp01(p.y)};
}

float Wrap360(float deg) {
  // fmod keeps the sign, so -90 needs a full turn added to become 270.
  float r = std::fmod(deg, 360.0f);
  return r < 0 ? r + 360.0f : r;
}
}  // namespace

Vec2 ImageMesh::Position(Vec2 st) const { return toWorld_.Apply({rect_.x + rect_.w * st.x, rect_.y + rect_.h * st.y}); }

// The vertical axis is flipped, as t grows upwards while v0 is the top of the sprite.
Vec2 ImageMesh::Uv(Vec2 st) const { return {uv_.u0 + (uv_.u1 - uv_.u0) * st.x, uv_.v1 + (uv_.v0 - uv_.v1) * st.y}; }

void ImageMesh::Part(float s0, float t0, float s1, float t1) const {
  if (!(s1 > s0) || !(t1 > t0)) return;
  const Vec2 st[4] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}};
  const Vec2 p[4] = {Position(st[0]), Position(st[1]), Position(st[2]), Position(st[3])};
  const Vec2 uv[4] = {Uv(st[0]), Uv(st[1]), Uv(st[2]), Uv(st[3])};
  out_.AddQuad(texture_, p, uv, color_);
}

void ImageMesh::Slice(Vec2 centre, float startDegrees, float sweepDegrees) const {
  const float span = std::fabs(sweepDegrees);
  if (!(span > kEps)) return;
  const bool clockwise = sweepDegrees < 0;

  // The polygon: the centre, the start edge point, the corners passed on the way, the end edge point.
  struct Corner {
    float along;
    Vec2 st;
  };
  Corner corners[4];
  int n = 0;
  for (Vec2 k : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    const Vec2 d = k - centre;
    // When the slice starts in a corner, that corner is the centre itself and has no direction.
    if (d.SqrLength() < kEps * kEps) continue;
    const float angle = std::atan2(d.y, d.x) * math::kRad2Deg;
    // Degrees travelled from the start to this corner. From the middle with start -90 and sweep
    // -180, the bottom-left corner lies at 45 and the top-left at 135; the others, at 225 and 315,
    // fall outside.
    const float along = Wrap360(clockwise ? startDegrees - angle : angle - startDegrees);
    // Corners at either end are left out, because Exit supplies those points.
    if (along > kEps && along < span - kEps) corners[n++] = {along, k};
  }
  // Insertion sort of at most four: std::sort here trips a false -Warray-bounds in GCC 12 at -O3.
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && corners[j].along < corners[j - 1].along; --j) std::swap(corners[j], corners[j - 1]);

  // At most the centre, two edge points and four corners, which makes five triangles and 15
  // indices.
  Vec2 st[7];
  int count = 0;
  st[count++] = centre;
  st[count++] = Exit(centre, startDegrees);
  for (int i = 0; i < n; ++i) st[count++] = corners[i].st;
  st[count++] = Exit(centre, startDegrees + sweepDegrees);

  DrawVertex v[7];
  for (int i = 0; i < count; ++i) v[i] = DrawVertex{Position(st[i]), Uv(st[i]), color_};
  uint32_t idx[15];
  int m = 0;
  // A fan around vertex 0, the centre, which needs the outline points in sweep order.
  for (int i = 1; i + 1 < count; ++i) {
    idx[m++] = 0;
    idx[m++] = static_cast<uint32_t>(i);
    idx[m++] = static_cast<uint32_t>(i + 1);
  }
  out_.AddTriangles(texture_, v, count, idx, m);
}

}  // namespace nr
