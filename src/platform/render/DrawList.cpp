#include "platform/render/DrawList.h"

namespace nr {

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
