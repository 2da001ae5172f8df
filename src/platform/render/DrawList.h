#pragma once
// What renderables produce each frame: world-space triangles with texture coordinates and a colour
// per vertex, grouped into commands that share a texture. Consecutive primitives on the same texture
// merge into one command, so a backend draws a batch with a single call. Storage is reused between
// frames: Clear keeps the capacity.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace nr {

class Texture;

struct DrawVertex {
  Vec2 position;  // world units
  Vec2 uv;        // 0..1 across the texture (ignored without a texture)
  Color color;
};

// A run of indexed triangles drawn with one texture (null: untextured, vertex colour only).
struct DrawCommand {
  const Texture* texture = nullptr;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class DrawList {
 public:
  void Clear();

  // The world rectangle the camera sees this frame; renderables may skip what lies outside it.
  const Rect& view() const { return view_; }
  void SetView(const Rect& r) { view_ = r; }

  // A quad with corners given counter-clockwise from the bottom-left: p[0] bottom-left,
  // p[1] bottom-right, p[2] top-right, p[3] top-left, with matching texture coordinates.
  void AddQuad(const Texture* texture, const Vec2 (&p)[4], const Vec2 (&uv)[4], Color color);
  // An untextured quad in one colour.
  void AddColorQuad(const Vec2 (&p)[4], Color color);
  // One quad as two triangles, as given.
  void AddPiece(const Texture* texture, const Vec2 (&p)[4], const Vec2 (&uv)[4], Color color);
  // Indexed triangles; indices refer to `vertices` (0-based).
  void AddTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount, const uint32_t* indices,
                    int indexCount);

  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  void BeginCommand(const Texture* texture);

  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<DrawCommand> commands_;
  Rect view_{-1e9f, -1e9f, 2e9f, 2e9f};
};

}  // namespace nr
