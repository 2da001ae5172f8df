#pragma once
// Base of every component that draws (sprites, tile layers, particle systems...). The render system
// collects the active, enabled renderables of a scene, sorts them by sorting layer, sorting order,
// depth (larger z is farther away, so drawn first) and creation order, then asks each to append its
// primitives to the frame's draw list.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/DrawList.h"
#include "platform/render/LiveRegistry.h"

namespace nr {

class Renderable : public Component {
  NR_COMPONENT(Renderable, Component)

 public:
  static void Reflect(TypeBuilder<Renderable>& b) {
    b.Field("sortingLayer", &Renderable::sortingLayer).Field("sortingOrder", &Renderable::sortingOrder);
  }

  Renderable();
  ~Renderable() override;

  int sortingLayer = 0;  // drawn in ascending layer, then ascending order
  int sortingOrder = 0;

  // Appends this renderable's world-space primitives.
  virtual void Draw(DrawList& out) const = 0;
  // World-space bounds for culling; false when unknown (the renderable is always drawn).
  virtual bool WorldBounds(Rect& /*out*/) const { return false; }

  // Unique per renderable, increasing in creation order; the last tie-breaker of the draw order.
  uint64_t creationIndex() const { return entry_.creationIndex; }

  // Every live renderable of the process, in no particular order (the render system filters by scene).
  static const std::vector<Renderable*>& All() { return LiveRegistry<Renderable>::All(); }

 private:
  LiveRegistry<Renderable>::Entry entry_;
};

}  // namespace nr
