#pragma once
// Text drawn straight into a screen overlay (panels and notices the window loop draws over the
// frame), outside any canvas.
#include <string>

#include "platform/core/Math.h"

namespace nr {

class DrawList;
class Font;
class ResourceCache;
class TextRasterizer;

// Appends `text` in `face` at `size` pixels, centred on `centre` (canvas pixels), through
// `raster`, which keeps its pixels between frames. Nothing without a font or text.
void AddOverlayText(DrawList& out, TextRasterizer& raster, const Font* face, const std::string& text, int size,
                    Vec2 centre, Color color);

// The default font, or null when it cannot be loaded (the overlay then shows without words).
const Font* OverlayFont(ResourceCache& resources);

}  // namespace nr
