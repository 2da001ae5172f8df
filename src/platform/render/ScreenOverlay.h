#pragma once
// A scene system that draws over the world in screen space (the UI canvases). The render system asks
// every system of its scene that implements this, after the world pass, for primitives in reference
// canvas pixels: 1280x720, origin at the bottom-left corner, y up, the same space touches use. The
// backend maps that rectangle onto the letterboxed viewport, so the overlay scales with the window.
#include "platform/core/Math.h"

namespace nr {

class DrawList;

class ScreenOverlay {
 public:
  static constexpr Rect kCanvasRect{0, 0, 1280, 720};

  virtual ~ScreenOverlay() = default;
  // Appends this frame's screen-space primitives; `out` is cleared by the caller.
  virtual void DrawOverlay(DrawList& out) = 0;
};

}  // namespace nr
