#pragma once
// A box of `size` centred on the offset; `edgeRadius` rounds it, growing it by that much all round.
#include "platform/physics/Collider2D.h"

namespace nr {

class BoxCollider2D : public Collider2D {
  NR_COMPONENT(BoxCollider2D, Collider2D)

 public:
  static void Reflect(TypeBuilder<BoxCollider2D>& t);
  BoxCollider2D() = default;

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float r);

 protected:
  bool BuildShapes(FixtureBuilder& b) const override;

 private:
  Vec2 size_{1, 1};
  float edgeRadius_ = 0;
};

}  // namespace nr
