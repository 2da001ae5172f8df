#pragma once
// On the walking dragon's visual child: its clips' events land here. Xien forwards the blow to the
// dragon; fire and die play the fire breath and the death roar.
#include "platform/core/Component.h"

namespace nr {

class AudioSource;
class DragonWalk;

class DragonAnimator : public Component {
  NR_COMPONENT(DragonAnimator, Component)

 public:
  static void Reflect(TypeBuilder<DragonAnimator>& t);

  Ref<DragonWalk> mainScript;
  Ref<AudioSource> AudioSource_die;
  Ref<AudioSource> AudioSource_fire;

  void Xien();
  void fire();
  void die();
};

}  // namespace nr
