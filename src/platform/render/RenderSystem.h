#pragma once
// Draws a scene each frame after LateUpdate, through the runtime's RenderBackend service when there
// is one (a window); headless runs have none and pay nothing. Visible renderables are those whose
// component is enabled and whose object is active, and whose bounds meet the main camera's view.
// They are drawn in the order (sortingLayer, sortingOrder, farther z first, creation order);
// consecutive primitives on one texture go to the backend as one batch. After the world, systems of
// the scene that implement ScreenOverlay (the UI) add screen-space primitives, drawn on top; they are
// drawn also when the scene has no camera.
#include <cstdint>
#include <vector>

#include "platform/core/SceneSystem.h"
#include "platform/render/DrawList.h"

namespace nr {

class Scene;
class Renderable;
class RenderBackend;

class RenderSystem : public SceneSystem {
 public:
  explicit RenderSystem(Scene& scene) : scene_(scene) {}

  void AfterLateUpdate() override;
  int order() const override { return 100; }

  // Draws the scene now into `backend` (also used for headless captures).
  void Render(RenderBackend& backend);
  // Builds the frame's draw list without drawing it; the list of the last Render or Collect.
  const DrawList& Collect();
  const DrawList& drawList() const { return list_; }
  // The screen-space primitives of the last Render or Collect, in reference canvas pixels.
  const DrawList& overlayList() const { return overlay_; }
  // Renderables drawn in the last frame, in draw order.
  const std::vector<const Renderable*>& drawn() const { return drawn_; }

 private:
  struct Item {
    int layer;
    int order;
    float z;
    uint64_t creation;
    const Renderable* renderable;
  };

  void CollectWorld();
  void CollectOverlays();

  Scene& scene_;
  std::vector<Item> items_;
  std::vector<const Renderable*> drawn_;
  DrawList list_;
  DrawList overlay_;
  bool hasCamera_ = false;
  Rect view_{};
  Color background_{};
};

}  // namespace nr
