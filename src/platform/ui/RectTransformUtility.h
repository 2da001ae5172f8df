#pragma once
// Conversions between screen points and UI rectangles. Screen points are canvas pixels (1280x720,
// origin bottom-left) as touches report them. UI canvases are screen-space overlays, so the camera
// argument of the reference engine's API is accepted and not needed; pass null.
#include "platform/core/Math.h"

namespace nr {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The point in `rect`'s local space (pivot at the origin) under `screenPoint`; false, leaving
  // `localPoint` alone, when the rectangle is collapsed so that no point maps onto it.
  static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                                 Vec2& localPoint);
  // The screen point lies on the rectangle (edges included).
  static bool RectangleContainsScreenPoint(RectTransform& rect, Vec2 screenPoint, const Camera* camera = nullptr);
  // The world point on the rectangle's plane under the screen point (for overlays, the point itself).
  static bool ScreenPointToWorldPointInRectangle(RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                                 Vec3& worldPoint);
};

}  // namespace nr
