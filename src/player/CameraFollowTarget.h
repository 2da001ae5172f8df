#pragma once
// The side-scrolling level camera (tagged "Cam"). Every physics step it eases its x toward the
// followed object (its y and z never change) and drags the six parallax background layers along by
// a fraction of its own movement: layers that move almost with the camera look far away.
//
// FollowTargetOBJ is normally the hero's camera target; a level may set it (map property
// "Cam.FollowTargetOBJ"), otherwise the camera takes the object marked with CameraTarget at start,
// or failing that the object tagged "Player". Gates switch it to themselves when a level ends, and
// the death, rebirth and opening fade change FollowSpeed.
#include <array>
#include <vector>

#include "platform/core/Component.h"

namespace nr {

class CameraFollowTarget : public Component {
  NR_COMPONENT(CameraFollowTarget, Component)

 public:
  static void Reflect(TypeBuilder<CameraFollowTarget>& t);

  static constexpr int kLayerCount = 6;
  // Share of the camera's movement each background layer copies, BackgroundROOTS[0] first.
  static constexpr std::array<float, kLayerCount> kLayerFactors{0.8f, 0.7f, 0.5f, 0.4f, 0.3f, 0.15f};

  Ref<GameObject> FollowTargetOBJ;
  float FollowSpeed = 0;
  std::vector<Ref<GameObject>> BackgroundROOTS;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace nr
