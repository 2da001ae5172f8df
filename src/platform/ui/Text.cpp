/*
 * Draws a label as one textured quad. Populate builds a TextStyle through DrawStyle, has the
 * rasterizer bring its pixels up to date, then places the block in the rectangle and maps its
 * corners through the transform. LaidOutSize uses the same DrawStyle, so measuring and drawing
 * wrap and size the text alike. Either path may run the best-fit search, which keeps its last
 * inputs and result in the fit fields.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/ui/RectTransform.h"

namespace nr {

namespace {
int TtfStyle(FontStyle s) {
  switch (s) {
    case FontStyle::Bold: return TTF_STYLE_BOLD;
    case FontStyle::Italic: return TTF_STYLE_ITALIC;
    case FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    default: return TTF_STYLE_NORMAL;
  }
}
}  // namespace

// Skips objects and components already asked to be destroyed; disabled ones are kept.
void Text::CollectAll(const Scene& scene, std::vector<Text*>& out) {
  for (GameObject* go : scene.objects()) {
    if (go->destroyRequested()) continue;
    for (const auto& c : go->components())
      if (auto* t = GameObject::As<Text>(c.get()); t && !t->destroyRequested()) out.push_back(t);
  }
}

// Binary search over whole sizes, which relies on a size failing whenever a smaller one fails.
// From 10 to 40 it tries 25 first, then 33 if that passed or 17 if not. When no size passes, the
// smallest is returned and the text overflows.
int Text::FitSize(const TextStyle& base, Vec2 box) {
  const int lo = std::clamp(std::min(resizeTextMinSize, resizeTextMaxSize), Font::kMinSize, Font::kMaxSize);
  const int hi = std::clamp(std::max(resizeTextMinSize, resizeTextMaxSize), Font::kMinSize, Font::kMaxSize);
  // fitResult_ starts at 0, so the first call always searches. The base style is part of the key,
  // so a new font, spacing or wrap width searches again.
  if (fitResult_ > 0 && fitText_ == text && fitStyle_ == base && fitBox_ == box && fitMin_ == lo && fitMax_ == hi)
    return fitResult_;
  auto fits = [&](int size) {
    TextStyle s = base;
    s.size = size;
    const Vec2 m = TextRasterizer::Measure(text, s);
    // With wrapping the lines are already broken to the width, so only the height decides.
    return m.y <= box.y && (s.wrapWidth > 0 || m.x <= box.x);
  };
  int best = lo;
  for (int a = lo, b = hi; a <= b;) {
    const int mid = (a + b) / 2;
    if (fits(mid)) {
      best = mid;
      a = mid + 1;
    } else {
      b = mid - 1;
    }
  }
  fitText_ = text;
  fitStyle_ = base;
  fitBox_ = box;
  fitMin_ = lo;
  fitMax_ = hi;
  fitResult_ = best;
  return best;
}

TextStyle Text::DrawStyle(const Font* face, Rect r) {
  const int anchor = static_cast<int>(alignment);
  TextStyle style;
  style.font = face;
  style.size = std::clamp(fontSize, Font::kMinSize, Font::kMaxSize);
  style.ttfStyle = TtfStyle(fontStyle);
  // Anchors count row by row in threes, so 4 (MiddleCenter) gives column 1. Adding 3 keeps a
  // negative value in 0..2.
  style.align = ((anchor % 3) + 3) % 3;
  style.lineSpacing = lineSpacing;
  // 0 turns wrapping off, so an empty rectangle does not wrap, while one narrower than a pixel
  // wraps at 1.
  style.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap && r.w > 0 ? std::max(r.w, 1.0f) : 0;
  style.maxHeight = verticalOverflow == VerticalWrapMode::Truncate ? std::max(r.h, 0.0f) : 0;
  // Comes last because the search measures with the rest of the style.
  if (resizeTextForBestFit) style.size = FitSize(style, {r.w, r.h});
  return style;
}

Vec2 Text::LaidOutSize(const Font* defaultFont) {
  const auto* rt = GetComponent<RectTransform>();
  const Font* face = font ? font : defaultFont;
  if (!rt || text.empty() || !face) return {};
  return TextRasterizer::Measure(text, DrawStyle(face, rt->rect()));
}

void Text::Populate(DrawList& out, const UIDrawContext& ctx) {
  const auto* rt = GetComponent<RectTransform>();
  if (!rt || text.empty()) return;
  const Font* face = font ? font : ctx.defaultFont;
  if (!face) return;
  const Rect r = rt->rect();
  const int anchor = static_cast<int>(alignment);
  const int column = ((anchor % 3) + 3) % 3, row = std::clamp(anchor / 3, 0, 2);
  const TextStyle style = DrawStyle(face, r);
  // A height of 0 would mean "no limit" to the rasterizer and show every line, so a truncated
  // label without height stops here.
  if (verticalOverflow == VerticalWrapMode::Truncate && !(r.h > 0)) return;
  drawnSize_ = style.size;
  if (!raster_.Prepare(text, style)) return;

  const auto w = static_cast<float>(raster_.width()), h = static_cast<float>(raster_.height());
  float x = column == 0 ? r.x : (column == 1 ? r.x + (r.w - w) * 0.5f : r.x + r.w - w);
  // y grows upward: a block 30 high in a rectangle 100 high starts 70, 35 or 0 above its bottom
  // edge.
  float y = row == 0 ? r.y + r.h - h : (row == 1 ? r.y + (r.h - h) * 0.5f : r.y);
  // Whole pixels keep glyphs sharp when the canvas is not scaled.
  x = std::round(x);
  y = std::round(y);

  const Affine2& m = transform().localToWorld();
  const Vec2 p[4] = {m.Apply({x, y}), m.Apply({x + w, y}), m.Apply({x + w, y + h}), m.Apply({x, y + h})};
  const UvBox uv = raster_.uv();
  // The raster's first row is the top of the text, so the lower corners take v1.
  const Vec2 tex[4] = {{uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}, {uv.u0, uv.v0}};
  out.AddQuad(raster_.texture(), p, tex, DrawColor(ctx.alpha));
}

}  // namespace nr
