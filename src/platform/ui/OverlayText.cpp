/*
 * Rasterizes a text into a texture and appends it to a draw list as one quad, and looks up the
 * default font. A font that fails to load becomes a null face, for which the drawing adds nothing.
 */
#include "platform/ui/OverlayText.h"

#include <cmath>

#include "platform/core/ContentError.h"
#include "platform/core/Resource.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextRasterizer.h"

namespace nr {

void AddOverlayText(DrawList& out, TextRasterizer& raster, const Font* face, const std::string& text, int size,
                    Vec2 centre, Color color) {
  if (!face) return;
  TextStyle style;
  style.font = face;
  style.size = size;
  style.align = 1;
  if (!raster.Prepare(text, style)) return;
  const auto w = static_cast<float>(raster.width()), h = static_cast<float>(raster.height());
  // Rounded to whole canvas pixels: a text 101 wide centred on 640 would start at 589.5 and starts
  // at 590.
  const float x = std::round(centre.x - w / 2), y = std::round(centre.y - h / 2);
  const Vec2 p[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  const UvBox uv = raster.uv();
  // The canvas y axis points up, so the bottom corners take v1 and the top ones v0.
  const Vec2 tex[4] = {{uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}, {uv.u0, uv.v0}};
  out.AddQuad(raster.texture(), p, tex, color);
}

const Font* OverlayFont(ResourceCache& resources) {
  try {
    return resources.Get<Font>(FontLibrary::kDefaultFont);
  } catch (const ContentError&) {
    return nullptr;
  }
}

}  // namespace nr
