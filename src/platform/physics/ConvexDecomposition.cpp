/*
 * Turns one outline into convex pieces in stages that depend on each other's results. Decompose
 * cleans the corners, turns them counter-clockwise and refuses crossing edges; the ear and merge
 * tests further down read a positive cross product as a left turn, so they need all three steps
 * done first. Triangles and merged pieces are lists of indices into the cleaned corners, so shared
 * edges are matched by integer and not by comparing coordinates. Only the last loop turns the
 * indices back into points. No state is kept between calls.
 */
#include "platform/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace nr {

namespace {

constexpr float kWeldDistance = 0.005f;  // corners closer than this are one corner
constexpr float kMinArea = 1e-6f;

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a. For (0,0), (1,0), (0,1) it is 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Drops repeated corners and corners on a straight line between their neighbours.
std::vector<Vec2> Clean(std::span<const Vec2> in) {
  std::vector<Vec2> pts;
  pts.reserve(in.size());
  for (Vec2 p : in)
    if (pts.empty() || (p - pts.back()).SqrLength() > kWeldDistance * kWeldDistance) pts.push_back(p);
  while (pts.size() > 1 && (pts.front() - pts.back()).SqrLength() <= kWeldDistance * kWeldDistance) pts.pop_back();
  bool changed = true;
  // Removing a corner gives its neighbours a new angle, so passes repeat until one removes
  // nothing.
  while (changed && pts.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
      // The cross product equals this scale times the sine of the turn, so the limit is on the
      // angle and does not depend on the outline's size. A corner that coincides with a neighbour
      // gives 0 <= 0 and goes too.
      float scale = (b - a).Length() * (c - b).Length();
      if (std::fabs(Cross(a, b, c)) <= 1e-6f * scale) {  // straight through, or a zero-width spike
        pts.erase(pts.begin() + static_cast<long>(i));
        changed = true;
        // The next corner has moved into this slot. At i = 0 the unsigned value wraps and the
        // loop's ++i brings it back to 0.
        --i;
      }
    }
  }
  return pts;
}

// A proper crossing needs each segment's ends strictly on opposite sides of the other. The
// remaining cases are touches, where an end lies exactly on the other segment; they count as
// intersecting as well.
bool SegmentsIntersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
  float d1 = Cross(q1, q2, p1), d2 = Cross(q1, q2, p2), d3 = Cross(p1, p2, q1), d4 = Cross(p1, p2, q2);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto onSegment = [](Vec2 a, Vec2 b, Vec2 p, float d) {
    return d == 0 && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
  };
  return onSegment(q1, q2, p1, d1) || onSegment(q1, q2, p2, d2) || onSegment(p1, p2, q1, d3) ||
         onSegment(p1, p2, q2, d4);
}

bool IsSimple(const std::vector<Vec2>& pts) {
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a corner
      if (SegmentsIntersect(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return false;
    }
  return true;
}

// Needs a, b, c counter-clockwise. Points on the border count as inside, so a corner that merely
// touches a candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon into index triangles.
bool Triangulate(const std::vector<Vec2>& pts, std::vector<std::vector<int>>& tris) {
  std::vector<int> idx(pts.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
  // Each round cuts one corner off, so n corners end as n - 2 triangles: 5 corners give two cuts
  // and the last three.
  while (idx.size() > 3) {
    bool clipped = false;
    const size_t n = idx.size();
    for (size_t i = 0; i < n; ++i) {
      int ia = idx[(i + n - 1) % n], ib = idx[i], ic = idx[(i + 1) % n];
      Vec2 a = pts[static_cast<size_t>(ia)], b = pts[static_cast<size_t>(ib)], c = pts[static_cast<size_t>(ic)];
      if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (int k : idx) {
        if (k == ia || k == ib || k == ic) continue;
        if (InTriangle(pts[static_cast<size_t>(k)], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      // The cut leaves the edge ia to ic in the remaining polygon, while the ear walks it from ic
      // to ia. TryMerge relies on these opposite directions to find shared edges.
      tris.push_back({ia, ib, ic});
      idx.erase(idx.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    // No ear was found, so going on would loop forever. `tris` may be partly filled here;
    // Decompose does not read it after a failure.
    if (!clipped) return false;
  }
  tris.push_back(idx);
  return true;
}

// Accepts flat corners and, within a small relative tolerance, slightly inward ones, so rounding
// does not stop a merge along a straight side.
bool IsConvexIndexed(const std::vector<Vec2>& pts, const std::vector<int>& poly) {
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = pts[static_cast<size_t>(poly[(i + n - 1) % n])], b = pts[static_cast<size_t>(poly[i])],
         c = pts[static_cast<size_t>(poly[(i + 1) % n])];
    if (Cross(a, b, c) < -1e-7f * ((b - a).Length() * (c - b).Length())) return false;
  }
  return true;
}

// Joins two counter-clockwise pieces that share the edge (u, v) of `a` (walked as (v, u) in `b`).
bool TryMerge(const std::vector<Vec2>& pts, const std::vector<int>& a, const std::vector<int>& b, int maxVertices,
              std::vector<int>& merged) {
  const size_t na = a.size(), nb = b.size();
  // The two shared corners are counted in both pieces: two triangles join into 3 + 3 - 2 = 4
  // corners.
  if (static_cast<int>(na + nb) - 2 > maxVertices) return false;
  for (size_t i = 0; i < na; ++i) {
    int u = a[i], v = a[(i + 1) % na];
    for (size_t j = 0; j < nb; ++j) {
      if (b[j] != v || b[(j + 1) % nb] != u) continue;
      merged.clear();
      // With a = {0,1,2} and b = {0,2,3} the shared edge is u = 2, v = 0. This loop writes 0, 1, 2
      // and the next adds 3, giving {0,1,2,3}, still counter-clockwise.
      for (size_t k = 0; k < na; ++k) merged.push_back(a[(i + 1 + k) % na]);        // v ... u around a
      for (size_t k = 2; k < nb; ++k) merged.push_back(b[(j + k) % nb]);            // b's corners after u, before v
      // `merged` is overwritten even when the union is not convex, so it holds a usable piece only
      // after a true result.
      return IsConvexIndexed(pts, merged);
    }
  }
  return false;
}

}  // namespace

float ConvexDecomposition::SignedArea(std::span<const Vec2> o) {
  // Summed in double because the products can be large and nearly cancel for outlines far from the
  // origin.
  double a = 0;
  for (size_t i = 0; i < o.size(); ++i) {
    Vec2 p = o[i], q = o[(i + 1) % o.size()];
    a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return static_cast<float>(a * 0.5);
}

// Looks only at the direction of the turns, which a five-pointed star drawn in one stroke would
// also satisfy. Decompose therefore asks after IsSimple has passed.
bool ConvexDecomposition::IsConvex(std::span<const Vec2> o) {
  const size_t n = o.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float c = Cross(o[i], o[(i + 1) % n], o[(i + 2) % n]);
    if (std::fabs(c) < 1e-9f) continue;
    int s = c > 0 ? 1 : -1;
    if (sign == 0) sign = s;
    else if (s != sign) return false;
  }
  // Stays 0 when every corner was flat, so a straight line is not convex.
  return sign != 0;
}

bool ConvexDecomposition::Decompose(std::span<const Vec2> outline, int maxVertices,
                                    std::vector<std::vector<Vec2>>& pieces, std::string& problem) {
  // Pieces are added only after the last check that can fail, so a false result leaves this empty.
  pieces.clear();
  for (Vec2 p : outline)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      problem = "the outline has a coordinate that is not a finite number";
      return false;
    }
  std::vector<Vec2> pts = Clean(outline);
  if (pts.size() < 3) {
    problem = "the outline has fewer than 3 distinct corners";
    return false;
  }
  float area = SignedArea(pts);
  if (std::fabs(area) < kMinArea) {
    problem = "the outline encloses no area";
    return false;
  }
  if (area < 0) std::reverse(pts.begin(), pts.end());
  if (!IsSimple(pts)) {
    problem = "the outline crosses itself";
    return false;
  }

  const int n = static_cast<int>(pts.size());
  // The fan below advances by maxVertices - 2, which would be zero or less for smaller values and
  // never end.
  if (maxVertices < 3) maxVertices = 3;
  if (IsConvex(pts)) {
    // A fan from corner 0: each piece keeps the outline's order, so it stays convex.
    for (int start = 1; start < n - 1; start += maxVertices - 2) {
      std::vector<Vec2> piece{pts[0]};
      // Neighbouring pieces share a corner, so no gap opens between them. With 10 corners and a
      // limit of 8 the pieces are 0 to 7, then 0, 7, 8, 9.
      for (int k = start; k < n && k <= start + maxVertices - 2; ++k) piece.push_back(pts[static_cast<size_t>(k)]);
      pieces.push_back(std::move(piece));
    }
    return true;
  }

  std::vector<std::vector<int>> polys;
  if (!Triangulate(pts, polys)) {
    problem = "the outline could not be split into convex parts";
    return false;
  }
  std::vector<int> merged;
  // The search restarts after each merge because the grown piece may now fit pieces it was already
  // compared with. Each merge removes one piece, so this ends.
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < polys.size() && !again; ++i)
      for (size_t j = i + 1; j < polys.size() && !again; ++j)
        if (TryMerge(pts, polys[i], polys[j], maxVertices, merged)) {
          polys[i] = merged;
          polys.erase(polys.begin() + static_cast<long>(j));
          again = true;
        }
  }
  for (const auto& poly : polys) {
    std::vector<Vec2> piece;
    for (int k : poly) piece.push_back(pts[static_cast<size_t>(k)]);
    pieces.push_back(std::move(piece));
  }
  return true;
}

}  // namespace nr
