/*
 * Moves the level camera sideways after a target and shifts the background layers by a share of
 * the same movement. Start settles the target only when none was set. FixedUpdate reads it afresh,
 * so a target changed in between counts from the next step, and without one the camera and layers
 * stay still.
 */
#include "player/CameraFollowTarget.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "player/CameraTarget.h"

namespace nr {

void CameraFollowTarget::Reflect(TypeBuilder<CameraFollowTarget>& t) {
  t.Field("FollowTargetOBJ", &CameraFollowTarget::FollowTargetOBJ)
      .Field("FollowSpeed", &CameraFollowTarget::FollowSpeed)
      .Field("BackgroundROOTS", &CameraFollowTarget::BackgroundROOTS);
}

void CameraFollowTarget::Start() {
  if (FollowTargetOBJ) return;
  // The hero is placed by the level while the camera lives in the shared base scene.
  if (auto* marker = scene().FindObjectOfType<CameraTarget>()) FollowTargetOBJ = &marker->gameObject();
  else FollowTargetOBJ = scene().FindWithTag("Player");
}

void CameraFollowTarget::FixedUpdate() {
  GameObject* target = FollowTargetOBJ.get();
  if (!target) return;
  Transform& t = transform();
  const Vec3 from = t.position();
  // Share of the remaining distance covered in this step: a speed of 5 at 0.02 s gives 0.1, so
  // from 0 toward 10 the camera moves to 1. The clamp keeps a high speed from overshooting.
  const float k = math::Clamp01(FollowSpeed * runtime().DeltaTime());
  const float x = math::Lerp(from.x, target->transform().position().x, k);
  t.SetPosition({x, from.y, from.z});

  const Vec3 moved{x - from.x, 0, 0};
  if (moved.x == 0) return;
  // The level may list more or fewer layers than there are factors; the surplus on either side is
  // ignored.
  const size_t n = std::min(BackgroundROOTS.size(), kLayerFactors.size());
  for (size_t i = 0; i < n; ++i)
    if (GameObject* layer = BackgroundROOTS[i].get()) layer->transform().Translate(moved * kLayerFactors[i]);
}

}  // namespace nr
