#pragma once
// Tiled's parallax factor for a layer: the object moves with the scene's main camera by a share of
// the camera's movement away from `origin`. A factor of 1 keeps the layer in place in the world,
// 0 keeps it fixed in view, 0.5 makes it scroll at half speed (looks far away).
#include "platform/core/Component.h"

namespace nr {

class ParallaxLayer : public Component {
  NR_COMPONENT(ParallaxLayer, Component)

 public:
  static void Reflect(TypeBuilder<ParallaxLayer>& b) {
    b.Field("factor", &ParallaxLayer::factor).Field("origin", &ParallaxLayer::origin);
  }

  Vec2 factor{1, 1};
  Vec2 origin{};  // camera position (world units) at which the layer sits where it was placed

  void Start() override;
  void LateUpdate() override;

 private:
  Vec3 home_{};
};

}  // namespace nr
