/*
 * Turns a scene into two draw lists, world and overlay, and hands them to a backend.
 * AfterLateUpdate calls Render, which calls Collect before drawing. Collect alone fills the same
 * members, so the lists stay readable until the next collection.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Renderable.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/render/SpriteLibrary.h"

namespace nr {

namespace {
// Touching edges count as overlap: a spanning 0 to 10 meets b starting at 10. A zero-sized
// rectangle inside the view also passes.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}
}  // namespace

const DrawList& RenderSystem::Collect() {
  // Sprites loaded without their pixels get them before anything draws.
  if (SpriteLibrary* lib = scene_.runtime().GetService<SpriteLibrary>(); lib && lib->pending())
    for (const std::string& problem : lib->Realize()) scene_.runtime().LogError(problem);
  CollectWorld();
  CollectOverlays();
  return list_;
}

void RenderSystem::CollectOverlays() {
  overlay_.Clear();
  overlay_.SetView(ScreenOverlay::kCanvasRect);
  for (const auto& sys : scene_.systems())
    if (auto* overlay = dynamic_cast<ScreenOverlay*>(sys.get())) overlay->DrawOverlay(overlay_);
}

void RenderSystem::CollectWorld() {
  list_.Clear();
  items_.clear();
  drawn_.clear();
  const Camera* cam = Camera::Main(scene_);
  hasCamera_ = cam != nullptr;
  // The lists are already cleared, so nothing of the previous frame remains; view_ and background_
  // keep old values, which Render does not read without a camera.
  if (!cam) return;
  view_ = cam->ViewRect();
  background_ = cam->backgroundColor;
  list_.SetView(view_);

  for (const Renderable* r : Renderable::All()) {
    if (!r->awoken() || &r->scene() != &scene_ || !r->isActiveAndEnabled()) continue;
    Rect bounds;
    if (r->WorldBounds(bounds) && !Overlaps(bounds, view_)) continue;
    const float z = r->transform().position().z;
    // NaN compares unequal to everything, itself included, which would break the strict ordering
    // std::sort requires, so it counts as depth 0.
    items_.push_back(Item{r->sortingLayer, r->sortingOrder, std::isnan(z) ? 0.0f : z, r->creationIndex(), r});
  }
  // Within one layer and order, z 5 is drawn before z 1. Creation indices are unique, so no two
  // items tie and the unstable sort still gives a repeatable order.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.creation < b.creation;
  });
  for (const Item& it : items_) {
    Renderable& r = const_cast<Renderable&>(*it.renderable);
    scene_.Guard(r, "Draw", [&] { r.Draw(list_); });
    drawn_.push_back(it.renderable);
  }
}

void RenderSystem::Render(RenderBackend& backend) {
  Collect();
  // One of these two must come before the overlay, which is drawn without clearing the output.
  if (hasCamera_) backend.DrawFrame(list_, view_, background_);
  else backend.DrawEmpty();
  if (!overlay_.commands().empty()) backend.DrawOverlay(overlay_, ScreenOverlay::kCanvasRect);
  std::string problem;
  if (backend.TakeError(problem)) scene_.runtime().LogError("rendering: " + problem);
}

void RenderSystem::AfterLateUpdate() {
  if (RenderBackend* backend = scene_.runtime().GetService<RenderBackend>()) Render(*backend);
}

}  // namespace nr
