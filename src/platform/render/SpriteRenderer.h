#pragma once
// Draws a sprite at its object's transform (position, rotation, scale; a negative scale mirrors it),
// tinted by `color` and optionally mirrored by flipX/flipY. With tileX above 1 the sprite repeats
// that many times side by side along local x, starting at the sprite's own quad and going right
// (for background strips); with repeatX it repeats across the whole camera view instead.
#include "platform/core/Math.h"
#include "platform/render/Renderable.h"
#include "platform/render/Sprite.h"

namespace nr {

class SpriteRenderer : public Renderable {
  NR_COMPONENT(SpriteRenderer, Renderable)

 public:
  static void Reflect(TypeBuilder<SpriteRenderer>& b) {
    b.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("tileX", &SpriteRenderer::tileX)
        .Field("repeatX", &SpriteRenderer::repeatX);
  }

  Sprite* sprite = nullptr;
  Color color{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;
  int tileX = 1;         // copies side by side along local x (1: just the sprite)
  bool repeatX = false;  // repeat along local x across the whole view

  void Draw(DrawList& out) const override;
  bool WorldBounds(Rect& out) const override;
};

}  // namespace nr
