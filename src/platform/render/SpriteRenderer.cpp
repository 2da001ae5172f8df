/*
 * Turns a sprite into world-space quads, one for each copy along local x, and hands them to the
 * draw list. Draw takes a fixed number of copies, or has CoverRange work out which ones the view
 * needs. WorldBounds repeats Draw's flip and tile arithmetic to box the same copies, so the two
 * must change together.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace nr {

namespace {
constexpr int kMaxRepeats = 4096;  // a degenerate sprite width must not flood the frame

// Range of copies k (offset k * width along local x) that a quad [x0, x0 + w] needs to cover
// [lo, hi] in local x.
void CoverRange(float x0, float w, float lo, float hi, int& first, int& last) {
  // Casting a double outside int's range is undefined, so the value is clamped first; 1e9 on each
  // side also keeps last - first within int.
  auto clamp = [](double v) { return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -1e9, 1e9)); };
  // The range is half open: with x0 = -0.5, w = 1, lo = -2 and hi = 2.2, first is -2 and last is
  // 3, so copies -2 to 2 cover -2.5 to 2.5.
  first = clamp(std::floor((static_cast<double>(lo) - x0) / w));
  last = clamp(std::ceil((static_cast<double>(hi) - x0) / w));
  if (last - first > kMaxRepeats) last = first + kMaxRepeats;
}
}  // namespace

void SpriteRenderer::Draw(DrawList& out) const {
  if (!sprite || sprite->rect.w <= 0 || sprite->rect.h <= 0 || !(sprite->pixelsPerUnit > 0)) return;
  const Affine2& m = transform().localToWorld();
  const Rect q = sprite->LocalBounds();
  const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
  float u0, v0, u1, v1;
  sprite->UVs(u0, v0, u1, v1);
  const Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};

  int first = 0, last = std::clamp(tileX, 1, kMaxRepeats);
  if (repeatX) {
    // The view in local space: repeat across the local x range it covers.
    const Affine2 inv = m.Inverse();
    const Rect& v = out.view();
    float lo = 1e30f, hi = -1e30f;
    for (Vec2 c : {Vec2{v.x, v.y}, Vec2{v.x + v.w, v.y}, Vec2{v.x, v.y + v.h}, Vec2{v.x + v.w, v.y + v.h}}) {
      // Multiplying by fx undoes the mirroring applied to each quad below, so copies are counted
      // unflipped.
      const float lx = inv.Apply(c).x * fx;
      lo = std::min(lo, lx);
      hi = std::max(hi, lx);
    }
    // NaN corners lose the comparisons in min and max, leaving lo at 1e30 and hi at -1e30.
    if (!(hi >= lo)) return;  // not finite
    CoverRange(q.x, q.w, lo, hi, first, last);
  }
  for (int k = first; k < last; ++k) {
    const float x0 = (q.x + static_cast<float>(k) * q.w) * fx, x1 = (q.x + static_cast<float>(k + 1) * q.w) * fx;
    const float y0 = q.y * fy, y1 = (q.y + q.h) * fy;
    const Vec2 p[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
    if (sprite->texture) out.AddQuad(sprite->texture, p, uv, color);
    else out.AddColorQuad(p, color);
  }
}

bool SpriteRenderer::WorldBounds(Rect& out) const {
  // A repeating sprite's extent depends on the view, which is not known here.
  if (!sprite || repeatX || !(sprite->pixelsPerUnit > 0)) return false;
  const Affine2& m = transform().localToWorld();
  const Rect q = sprite->LocalBounds();
  const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
  const float x0 = q.x * fx, x1 = (q.x + q.w * static_cast<float>(std::clamp(tileX, 1, kMaxRepeats))) * fx;
  const float y0 = q.y * fy, y1 = (q.y + q.h) * fy;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 c : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}) {
    const Vec2 w = m.Apply(c);
    minX = std::min(minX, w.x);
    minY = std::min(minY, w.y);
    maxX = std::max(maxX, w.x);
    maxY = std::max(maxY, w.y);
  }
  out = Rect{minX, minY, maxX - minX, maxY - minY};
  return true;
}

}  // namespace nr
