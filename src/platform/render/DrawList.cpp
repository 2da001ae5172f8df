#include "platform/render/DrawList.h"

#include <algorithm>

namespace nr {

namespace {
// Edges p0-p1 and p3-p2 horizontal, p0-p3 and p1-p2 vertical, with u following x and v following y.
bool IsUpright(const Vec2 (&p)[4], const Vec2 (&uv)[4]) {
  return p[0].y == p[1].y && p[3].y == p[2].y && p[0].x == p[3].x && p[1].x == p[2].x && uv[0].x == uv[3].x &&
         uv[1].x == uv[2].x && uv[0].y == uv[1].y && uv[3].y == uv[2].y;
}
}  // namespace

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

void DrawList::BeginCommand(const Texture* texture) {
  if (!commands_.empty() && commands_.back().texture == texture) return;
  commands_.push_back(DrawCommand{texture, static_cast<uint32_t>(indices_.size()), 0});
}

void DrawList::AddQuad(const Texture* texture, const Vec2 (&p)[4], const Vec2 (&uv)[4], Color color) {
  // Textured quads much larger than the view go in pieces: SDL's software rasteriser shears the
  // texture across very large triangles, which shows in screenshots. Pieces of a third of the
  // view's height (4 units in a level, 240 px on the canvas). An upright quad (the parallax
  // strips, most sprites) stays whole: backends draw it as one copy, which does not shear, and
  // pieces would each be rounded to whole pixels and stretched by a pixel on their own.
  if (!(view_.h > 0 && view_.h < 1e8f) || IsUpright(p, uv)) {
    AddPiece(texture, p, uv, color);
    return;
  }
  const float kPieceUnits = view_.h / 3;
  const float spanU = std::max((p[1] - p[0]).Length(), (p[2] - p[3]).Length());
  const float spanV = std::max((p[3] - p[0]).Length(), (p[2] - p[1]).Length());
  const int nu = texture ? std::min(64, static_cast<int>(spanU / kPieceUnits) + 1) : 1;
  const int nv = texture ? std::min(64, static_cast<int>(spanV / kPieceUnits) + 1) : 1;
  if (nu > 1 || nv > 1) {
    // Bilinear over the corners p0 (0,0), p1 (1,0), p2 (1,1), p3 (0,1).
    auto at = [](const Vec2 (&q)[4], float a, float b) {
      return q[0] * ((1 - a) * (1 - b)) + q[1] * (a * (1 - b)) + q[2] * (a * b) + q[3] * ((1 - a) * b);
    };
    for (int j = 0; j < nv; ++j) {
      for (int i = 0; i < nu; ++i) {
        const float a0 = static_cast<float>(i) / nu, a1 = static_cast<float>(i + 1) / nu;
        const float b0 = static_cast<float>(j) / nv, b1 = static_cast<float>(j + 1) / nv;
        const Vec2 pp[4] = {at(p, a0, b0), at(p, a1, b0), at(p, a1, b1), at(p, a0, b1)};
        const Vec2 uu[4] = {at(uv, a0, b0), at(uv, a1, b0), at(uv, a1, b1), at(uv, a0, b1)};
        AddPiece(texture, pp, uu, color);
      }
    }
    return;
  }
  AddPiece(texture, p, uv, color);
}

void DrawList::AddPiece(const Texture* texture, const Vec2 (&p)[4], const Vec2 (&uv)[4], Color color) {
  BeginCommand(texture);
  const auto base = static_cast<uint32_t>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back(DrawVertex{p[i], uv[i], color});
  // Split along the diagonal through the lowest-left corner. For a parallelogram either diagonal
  // gives the same picture, but SDL's software renderer turns axis-aligned quads into blits and
  // draws quarter-turned ones wrongly when the shared edge runs from bottom-right to top-left.
  int lowest = 0;
  for (int i = 1; i < 4; ++i)
    if (p[i].x + p[i].y < p[lowest].x + p[lowest].y) lowest = i;
  const uint32_t a = (lowest % 2 == 0) ? 0 : 1;
  const uint32_t quad[6] = {base + a, base + a + 1, base + (a + 2) % 4, base + a, base + (a + 2) % 4, base + (a + 3) % 4};
  indices_.insert(indices_.end(), quad, quad + 6);
  commands_.back().indexCount += 6;
}

void DrawList::AddColorQuad(const Vec2 (&p)[4], Color color) {
  static constexpr Vec2 kNoUv[4] = {};
  AddQuad(nullptr, p, kNoUv, color);
}

void DrawList::AddTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount,
                            const uint32_t* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  BeginCommand(texture);
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  int added = 0;
  for (int i = 0; i + 2 < indexCount; i += 3) {
    // A triangle naming a vertex that was not given is dropped rather than read out of bounds.
    if (indices[i] >= static_cast<uint32_t>(vertexCount) || indices[i + 1] >= static_cast<uint32_t>(vertexCount) ||
        indices[i + 2] >= static_cast<uint32_t>(vertexCount))
      continue;
    for (int k = 0; k < 3; ++k) indices_.push_back(base + indices[i + k]);
    added += 3;
  }
  commands_.back().indexCount += static_cast<uint32_t>(added);
  if (commands_.back().indexCount == 0) commands_.pop_back();
}

}  // namespace nr
