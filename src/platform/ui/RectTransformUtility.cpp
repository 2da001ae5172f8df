/*
 * Maps screen points onto rectangles, laying out the rectangle's chain first so that its matrix
 * and position are current. The containment test builds on the conversion to a local point.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace nr {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screenPoint, const Camera*,
                                                              Vec2& localPoint) {
  rect.SyncChain();
  const Affine2& m = rect.transform().localToWorld();
  // A matrix with a determinant of 0, as from a scale of 0, has no inverse. The negated comparison
  // refuses NaN as well.
  if (!(std::fabs(m.a * m.d - m.b * m.c) > 1e-12f)) return false;
  localPoint = m.Inverse().Apply(screenPoint);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vec2 screenPoint, const Camera* camera) {
  Vec2 local;
  // The conversion must run first, as it fills local; if it fails, the point counts as outside.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform& rect, Vec2 screenPoint, const Camera*,
                                                              Vec3& worldPoint) {
  rect.SyncChain();
  worldPoint = {screenPoint.x, screenPoint.y, rect.transform().position().z};
  return true;
}

}  // namespace nr
