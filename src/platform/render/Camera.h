#pragma once
// An orthographic camera looking along +z at the xy plane. It shows orthographicSize * 2 units
// vertically and a 16:9 width; windows of another shape get bars (see RenderBackend). Rotation of
// the camera's object is not applied to the view.
//
// Screen points are in pixels of the reference canvas (1280x720) with the origin at the bottom-left
// corner and y going up, as the reference engine reports them; z carries the distance from the camera.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/LiveRegistry.h"

namespace nr {

class Scene;

class Camera : public Component {
  NR_COMPONENT(Camera, Component)

 public:
  static void Reflect(TypeBuilder<Camera>& b) {
    b.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
  }

  static constexpr float kReferenceWidth = 1280.0f;
  static constexpr float kReferenceHeight = 720.0f;
  static constexpr float kAspect = kReferenceWidth / kReferenceHeight;

  Camera();
  ~Camera() override;

  float orthographicSize = 6.0f;                        // half the view height in world units
  Color backgroundColor{49 / 255.0f, 77 / 255.0f, 121 / 255.0f, 1.0f};

  // The scene's main camera: the first active and enabled one tagged "MainCamera", else the first
  // active and enabled camera; null when there is none.
  static Camera* Main(const Scene& scene);

  float viewHeight() const;
  float viewWidth() const { return viewHeight() * kAspect; }
  // The world rectangle in view (lower-left corner and size).
  Rect ViewRect() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // 0..1 across the view, bottom-left origin.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

 private:
  LiveRegistry<Camera>::Entry entry_;
};

}  // namespace nr
