#pragma once
// Decides whether two fixtures may touch, from the layer collision matrix and the layers of the
// colliders' objects as they are at that moment.
#include <box2d/box2d.h>

namespace nr {

struct PhysicsSettings;

class LayerContactFilter : public b2ContactFilter {
 public:
  explicit LayerContactFilter(const PhysicsSettings& settings) : settings_(settings) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  const PhysicsSettings& settings_;
};

}  // namespace nr
