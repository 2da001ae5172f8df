#pragma once
// Geometry of an image's rectangle: the whole of it, an axis-aligned part of it (horizontal and
// vertical fills) or a pie slice of it (radial fills). Parts are given in normalised rectangle
// coordinates (0..1 from the bottom-left corner); texture coordinates follow the same share of the
// sprite, so a partly filled image shows the matching part of its picture.
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace nr {

class DrawList;
class Texture;

// Texture coordinates of a sprite's rectangle: u0, v0 top-left and u1, v1 bottom-right.
struct UvBox {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class ImageMesh {
 public:
  ImageMesh(DrawList& out, const Texture* texture, const Affine2& toWorld, const Rect& rect, const UvBox& uv,
            Color color)
      : out_(out), texture_(texture), toWorld_(toWorld), rect_(rect), uv_(uv), color_(color) {}

  // The part [s0, s1] x [t0, t1] of the rectangle.
  void Part(float s0, float t0, float s1, float t1) const;
  // The slice seen from `centre` between the directions `startDegrees` and startDegrees +
  // sweepDegrees (counter-clockwise when positive), clipped to the rectangle. Angles are measured in
  // the normalised square, so a quarter turn from the centre always covers a quarter of the image.
  void Slice(Vec2 centre, float startDegrees, float sweepDegrees) const;

 private:
  Vec2 Position(Vec2 st) const;
  Vec2 Uv(Vec2 st) const;

  DrawList& out_;
  const Texture* texture_;
  const Affine2& toWorld_;
  Rect rect_;
  UvBox uv_;
  Color color_;
};

}  // namespace nr
