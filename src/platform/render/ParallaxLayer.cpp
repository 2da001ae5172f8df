/*
 * Derives a layer's position afresh from home_ and the main camera, so rounding never builds up.
 */
#include "platform/render/ParallaxLayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace nr {

void ParallaxLayer::Start() {
  home_ = gameObject().transform().position();
  LateUpdate();
}

void ParallaxLayer::LateUpdate() {
  const Camera* camera = Camera::Main(scene());
  if (!camera) return;
  const Vec3 c = camera->gameObject().transform().position();
  // With factor 0.25, a camera 8 past origin shifts the layer 6.
  const Vec3 p{home_.x + (c.x - origin.x) * (1 - factor.x), home_.y + (c.y - origin.y) * (1 - factor.y), home_.z};
  gameObject().transform().SetPosition(p);
}

}  // namespace nr
