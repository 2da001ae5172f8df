/*
 * Converts between world, viewport and screen points, and picks a scene's main camera from the
 * registry of live ones. The conversions all rest on ViewRect; the screen ones go through viewport
 * points, scaled by the reference size. Each camera registers on construction and leaves on
 * destruction.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace nr {

Camera::Camera() : entry_(LiveRegistry<Camera>::Add(this)) {}

Camera::~Camera() {
  LiveRegistry<Camera>::Remove(entry_, [](Camera* c) -> size_t& { return c->entry_.index; });
}

Camera* Camera::Main(const Scene& scene) {
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  for (Camera* c : LiveRegistry<Camera>::All()) {
    if (!c->awoken() || &c->scene() != &scene || !c->isActiveAndEnabled()) continue;
    // Compares creation order, so the choice does not depend on the order in which the registry
    // lists cameras.
    auto earlier = [c](Camera* other) { return !other || c->entry_.creationIndex < other->entry_.creationIndex; };
    if (earlier(first)) first = c;
    if (c->CompareTag("MainCamera") && earlier(tagged)) tagged = c;
  }
  return tagged ? tagged : first;
}

// The floor keeps the view's height above zero for a size of zero or less, since
// WorldToViewportPoint divides by it.
float Camera::viewHeight() const { return std::max(orthographicSize, 1e-4f) * 2.0f; }

Rect Camera::ViewRect() const {
  const Vec3 p = transform().position();
  const float h = viewHeight(), w = h * kAspect;
  return Rect{p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Rect v = ViewRect();
  return {(world.x - v.x) / v.w, (world.y - v.y) / v.h, world.z - transform().position().z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Rect v = ViewRect();
  return {v.x + viewport.x * v.w, v.y + viewport.y * v.h, transform().position().z + viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 vp = WorldToViewportPoint(world);
  return {vp.x * kReferenceWidth, vp.y * kReferenceHeight, vp.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint({screen.x / kReferenceWidth, screen.y / kReferenceHeight, screen.z});
}

}  // namespace nr
