#pragma once
// The root of a UI tree, drawn over the world in screen space. The screen is the reference canvas of
// the input and the renderer: 1280x720 pixels, origin bottom-left (the renderer letterboxes it onto
// the window). A canvas designed for another `referenceResolution` is scaled to fit, blending the
// width and height ratios by `matchWidthOrHeight` (0 width, 1 height) in log space; its rectangle
// then measures the screen divided by that factor.
//
// A root canvas (one with no canvas above it) drives its own RectTransform: centred on the screen,
// sized and scaled as above. Canvases are drawn in ascending `sortingOrder`, ties in creation order;
// a canvas nested in another is an ordinary part of its parent's tree. Keep root canvases at the
// root of the scene (or under unscaled objects): their placement is screen pixels, not world units.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/LiveRegistry.h"

namespace nr {

class RectTransform;
class Scene;

class Canvas : public Component {
  NR_COMPONENT(Canvas, Component)

 public:
  static void Reflect(TypeBuilder<Canvas>& b) {
    b.Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  }

  static constexpr Vec2 kScreenSize{1280, 720};

  Canvas();
  ~Canvas() override;

  int sortingOrder = 0;
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0;

  void Awake() override;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas rectangle's size in canvas units.
  Vec2 size() const;
  // No canvas above it in the hierarchy.
  bool isRootCanvas() const;
  // The root canvas an object belongs to, or null.
  static Canvas* RootOf(const GameObject& go);
  // Places a root canvas's rectangle on the screen (called by its RectTransform when it lays out).
  void Drive(RectTransform& rect) const;

  uint64_t creationIndex() const { return entry_.creationIndex; }
  // Every live canvas of the process; filter by scene.
  static const std::vector<Canvas*>& All() { return LiveRegistry<Canvas>::All(); }

 private:
  float ComputeScaleFactor() const;

  LiveRegistry<Canvas>::Entry entry_;
  mutable Vec2 factorFor_{-1, -1};  // the inputs of the remembered scale factor
  mutable float factorMatch_ = -1;
  mutable float factor_ = 1;
};

}  // namespace nr
