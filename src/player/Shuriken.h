#pragma once
// What both shuriken kinds share: their fields, and a flight by ray cast instead of a body: one
// ray per physics step, put back in the pool (deactivated) on a stopping hit, beyond the 15-unit
// band around the camera, or after maxLifeTime. Pooled in FiTieuPool and never created during
// play: a throw places and activates one. Each kind decides in Strike what a hit does.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class EffectController;
struct RaycastHit2D;

class Shuriken : public Component {
  NR_COMPONENT(Shuriken, Component)

 public:
  enum class DirFly { Left = 0, Right = 1 };
  static constexpr float kCameraBand = 15;     // units either side of the camera's x
  static constexpr float kPropPush = 200000;  // force along the flight on a pushable prop

  static void Reflect(TypeBuilder<Shuriken>& t);

  DirFly dirF = DirFly::Left;  // fixed per pooled object
  float maxSpeed = 10;         // units per second
  Ref<GameObject> mainCam;     // the object tagged "Cam"
  Vec2 dir{-1, 0};
  int layer = 0;  // layer mask of what it can hit
  float timeToLife = 0;
  float maxLifeTime = 3;
  Ref<EffectController> effectScript;

  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

  // Handles a hit; true when it stops the shuriken.
  virtual bool Strike(const RaycastHit2D& hit) = 0;
};

}  // namespace nr
