#pragma once
// The hero's carrier. While the hero stands on or clings to something he is made a child of this
// root, and the root follows that object every frame, so a moving platform takes him along without
// relying on friction. One root is spawned per hero at start-up, named "NINJA_PlatformRoot".
#include "platform/core/Component.h"

namespace nr {

class NinjaPlatformRoot : public Component {
  NR_COMPONENT(NinjaPlatformRoot, Component)

 public:
  static void Reflect(TypeBuilder<NinjaPlatformRoot>& t);

  Ref<GameObject> RootedTo;  // the object the root sits on; none: the root stays where it is

  void Update() override;
};

}  // namespace nr
