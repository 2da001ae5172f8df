#pragma once
// A region of a texture drawn as one quad: usually a frame of an atlas page. Sprites are resources
// (loaded by name, kept for the whole run); components hold them as plain pointers.
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Resource.h"

namespace nr {

class Texture;

// A rectangle of pixels; x, y is the top-left corner, as images store rows top to bottom.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

class Sprite : public Resource {
 public:
  // Pixels live in `texture` (an atlas page); null draws a flat quad of the renderer's colour.
  Texture* texture = nullptr;
  PixelRect rect;                 // the sprite's pixels within the texture
  Vec2 pivot{0.5f, 0.5f};         // 0..1 of the rect from its bottom-left corner; drawn at the transform
  float pixelsPerUnit = 100.0f;   // art pixels per world unit
  std::string file;               // the image it came from, for messages

  float width() const { return static_cast<float>(rect.w) / pixelsPerUnit; }
  float height() const { return static_cast<float>(rect.h) / pixelsPerUnit; }
  Vec2 size() const { return {width(), height()}; }
  // Local-space bounds of the quad (lower-left corner, size) with the pivot at the origin.
  Rect LocalBounds() const { return {-pivot.x * width(), -pivot.y * height(), width(), height()}; }
  // Texture coordinates of the rect's corners: u0,v0 top-left, u1,v1 bottom-right.
  void UVs(float& u0, float& v0, float& u1, float& v1) const;
};

}  // namespace nr
