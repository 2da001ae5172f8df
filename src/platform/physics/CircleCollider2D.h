#pragma once
// A circle of `radius` centred on the offset, scaled by the larger axis of the lossy scale.
#include "platform/physics/Collider2D.h"

namespace nr {

class CircleCollider2D : public Collider2D {
  NR_COMPONENT(CircleCollider2D, Collider2D)

 public:
  static void Reflect(TypeBuilder<CircleCollider2D>& t);
  CircleCollider2D() = default;

  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  bool BuildShapes(FixtureBuilder& b) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace nr
