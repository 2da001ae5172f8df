/*
 * Draws a world text as one quad around its transform's origin. Draw picks the face, has the
 * rasterizer refresh its pixels, and scales the block from pixels to world units. Draw is const,
 * so the raster and the looked-up default font are mutable caches.
 */
#include "platform/ui/TextMesh.h"

#include <algorithm>

#include "platform/core/ContentError.h"
#include "platform/core/Runtime.h"
#include "platform/render/DrawList.h"
#include "platform/ui/FontLibrary.h"

namespace nr {

const Font* TextMesh::Face() const {
  if (font) return font;
  if (!defaultResolved_) {
    // Set before the lookup, so a missing default font is logged once and not at every draw; the
    // null face then makes Draw return early.
    defaultResolved_ = true;
    try {
      defaultFont_ = runtime().resources().Get<Font>(FontLibrary::kDefaultFont);
    } catch (const ContentError& e) {
      runtime().LogError(e.what());
    }
  }
  return defaultFont_;
}

void TextMesh::Draw(DrawList& out) const {
  const Font* face = Face();
  if (text.empty() || !face || !(characterSize > 0)) return;
  TextStyle style;
  style.font = face;
  style.size = std::clamp(fontSize, Font::kMinSize, Font::kMaxSize);
  style.align = std::clamp(alignment, 0, 2);
  style.lineSpacing = lineSpacing;
  if (!raster_.Prepare(text, style)) return;

  // A block 200 pixels wide at 0.01 becomes 2 units.
  const float w = static_cast<float>(raster_.width()) * characterSize;
  const float h = static_cast<float>(raster_.height()) * characterSize;
  const int a = static_cast<int>(anchor);
  const int column = ((a % 3) + 3) % 3, row = std::clamp(a / 3, 0, 2);
  const float x = column == 0 ? 0 : (column == 1 ? -w * 0.5f : -w);
  // With y upward, an upper anchor hangs the block below the origin and a lower one stands it on
  // top.
  const float y = row == 0 ? -h : (row == 1 ? -h * 0.5f : 0);
  const Affine2& m = transform().localToWorld();
  const Vec2 p[4] = {m.Apply({x, y}), m.Apply({x + w, y}), m.Apply({x + w, y + h}), m.Apply({x, y + h})};
  const UvBox uv = raster_.uv();
  const Vec2 tex[4] = {{uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}, {uv.u0, uv.v0}};
  out.AddQuad(raster_.texture(), p, tex, color);
}

}  // namespace nr
