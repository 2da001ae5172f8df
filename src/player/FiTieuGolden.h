#pragma once
// The golden shuriken: like FiTieu, but it sends "Hit2" and pierces enemies, metal, traps, wood,
// porcelain and insects, striking each as it passes; only walls, "PL" props and untagged things
// stop it. Barrels are nothing special to it.
// Pooled in FiTieuPool and never created during play: a throw places and activates it, and it
// goes back (inactive) on a stopping hit, beyond the camera band, or after maxLifeTime.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class EffectController;
struct RaycastHit2D;

class FiTieuGolden : public Component {
  NR_COMPONENT(FiTieuGolden, Component)

 public:
  enum class DirFly { Left = 0, Right = 1 };

  static void Reflect(TypeBuilder<FiTieuGolden>& t);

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
  bool Strike(const RaycastHit2D& hit);
};

}  // namespace nr
