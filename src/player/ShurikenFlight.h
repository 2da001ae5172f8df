#pragma once
// The flight both shuriken kinds share: a ray cast per physics step instead of a body, the expiry
// after maxLifeTime and the 15-unit band around the camera outside which a shuriken is put away.
// S is FiTieu or FiTieuGolden; its Strike(hit) handles a hit and says whether the shuriken stops.
#include <cmath>

#include "effects/EffectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/RaycastHit2D.h"

namespace nr::shuriken {

constexpr float kCameraBand = 15;  // units either side of the camera's x

inline Vec2 Direction(bool right) { return right ? Vec2{1, 0} : Vec2{-1, 0}; }

template <class S>
void FindLevelObjects(S& s) {
  GameObject* cam = s.scene().FindWithTag("Cam");
  s.mainCam = cam;
  GameObject* fx = s.scene().FindWithTag("Effect");
  s.effectScript = fx ? fx->template GetComponent<EffectController>() : nullptr;
}

// One physics step: a hit that stops the shuriken puts it back in the pool; otherwise it moves on.
template <class S>
void Step(S& s) {
  const float dist = s.maxSpeed * s.runtime().DeltaTime();
  Transform& t = s.transform();
  const Vec2 pos = t.position().xy();
  const RaycastHit2D hit = Physics2D::Raycast(s.scene(), pos, s.dir, dist, s.layer);
  if (hit && s.Strike(hit)) {
    s.gameObject().SetActive(false);
    return;
  }
  const Vec2 next = pos + s.dir * dist;
  t.SetPosition({next.x, next.y, t.position().z});
  const bool outOfBand = s.mainCam && std::abs(next.x - s.mainCam->transform().position().x) > kCameraBand;
  if (outOfBand || s.runtime().Now() > s.timeToLife) s.gameObject().SetActive(false);
}

}  // namespace nr::shuriken
