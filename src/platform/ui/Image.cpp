/*
 * Turns a sprite or flat colour into geometry through ImageMesh. Populate settles the rectangle,
 * colour and texture box first, then draws the whole image or the share chosen by the fill
 * settings. An empty rectangle, zero alpha or zero fill emits nothing.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/render/Texture.h"
#include "platform/ui/ImageMesh.h"
#include "platform/ui/RectTransform.h"

namespace nr {

namespace {
// Fits the sprite's shape inside `r`, keeping the pivot's share of the rectangle where it was.
Rect FitAspect(const Rect& r, const Sprite& s, Vec2 pivot) {
  if (s.rect.w <= 0 || s.rect.h <= 0) return r;
  const float aspect = static_cast<float>(s.rect.w) / static_cast<float>(s.rect.h);
  Rect out = r;
  // A square sprite in a 200 by 100 rectangle becomes 100 wide, and a pivot of 0.5 moves its left
  // edge by 50.
  if (r.w / r.h > aspect) {
    out.w = r.h * aspect;
    out.x = r.x + (r.w - out.w) * pivot.x;
  } else {
    out.h = r.w / aspect;
    out.y = r.y + (r.h - out.h) * pivot.y;
  }
  return out;
}
}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : math::Clamp01(amount); }

void Image::Awake() {
  Graphic::Awake();
  SetFillAmount(fillAmount_);
}

void Image::Populate(DrawList& out, const UIDrawContext& ctx) {
  const auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  Rect r = rt->rect();
  if (!(r.w > 0) || !(r.h > 0)) return;
  if (sprite && preserveAspect) r = FitAspect(r, *sprite, rt->pivot);
  const Color c = DrawColor(ctx.alpha);
  if (!(c.a > 0)) return;

  UvBox uv;
  const Texture* texture = nullptr;
  if (sprite && sprite->texture) {
    texture = sprite->texture;
    sprite->UVs(uv.u0, uv.v0, uv.u1, uv.v1);
  }
  const ImageMesh mesh(out, texture, transform().localToWorld(), r, uv, c);

  // Reflect binds the field itself, so it can hold a value that SetFillAmount never clamped.
  const float f = std::isnan(fillAmount_) ? 0.0f : math::Clamp01(fillAmount_);
  if (type != ImageType::Filled || f >= 1.0f) {
    mesh.Part(0, 0, 1, 1);
    return;
  }
  if (f <= 0.0f) return;
  // Wraps any integer into 0..3, negatives included: -1 becomes 3 and 5 becomes 1.
  const int origin = ((fillOrigin % 4) + 4) % 4;
  const float turn = fillClockwise ? -1.0f : 1.0f;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      if (origin % 2 == 0) mesh.Part(0, 0, f, 1);
      else mesh.Part(1 - f, 0, 1, 1);
      return;
    case FillMethod::Vertical:
      if (origin % 2 == 0) mesh.Part(0, 0, 1, f);
      else mesh.Part(0, 1 - f, 1, 1);
      return;
    case FillMethod::Radial90: {
      static constexpr Vec2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static constexpr float kDiagonal[4] = {45, -45, -135, 135};
      // Starts 45 degrees to one side of the corner's diagonal. Clockwise from the bottom-left
      // that is 45 + 45 = 90, straight up, sweeping towards 0 as f grows.
      mesh.Slice(kCorner[origin], kDiagonal[origin] - 45 * turn, 90 * f * turn);
      return;
    }
    case FillMethod::Radial180: {
      static constexpr Vec2 kEdge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      static constexpr float kInward[4] = {90, 0, -90, 180};
      // The same idea with a half turn: clockwise from the bottom edge it starts at 180, pointing
      // left, and sweeps over the top to the right.
      mesh.Slice(kEdge[origin], kInward[origin] - 90 * turn, 180 * f * turn);
      return;
    }
    case FillMethod::Radial360: {
      static constexpr float kStart[4] = {-90, 0, 90, 180};
      mesh.Slice({0.5f, 0.5f}, kStart[origin], 360 * f * turn);
      return;
    }
  }
}

}  // namespace nr
