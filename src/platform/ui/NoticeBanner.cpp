/*
 * Draws the notice as a coloured band along the top edge of the overlay canvas, with its text
 * centred in the band.
 */
#include "platform/ui/NoticeBanner.h"

#include "platform/render/DrawList.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/ui/OverlayText.h"

namespace nr {

namespace {
constexpr Color kNoticeBackdrop{0.45f, 0.08f, 0.06f, 0.85f};
constexpr Color kNoticeText{1, 1, 1, 1};
constexpr float kNoticeHeight = 40;
}  // namespace

void NoticeBanner::Draw(DrawList& out) {
  if (text_.empty()) return;
  // The flag is set before the lookup, so a font that cannot be loaded is not tried again each
  // frame; the band then shows without words.
  if (!fontResolved_) {
    fontResolved_ = true;
    font_ = OverlayFont(resources_);
  }
  const Rect& canvas = ScreenOverlay::kCanvasRect;
  const float top = canvas.y + canvas.h, bottom = top - kNoticeHeight;
  const Vec2 band[4] = {{canvas.x, bottom}, {canvas.x + canvas.w, bottom}, {canvas.x + canvas.w, top}, {canvas.x, top}};
  out.AddColorQuad(band, kNoticeBackdrop);
  AddOverlayText(out, raster_, font_, text_, kTextSize, {canvas.x + canvas.w / 2, bottom + kNoticeHeight / 2},
                 kNoticeText);
}

}  // namespace nr
