#pragma once
// Sits on the hero's sprite object, next to its animator, and relays the clips' animation events
// to the hero: Step (the running clip's footsteps) becomes the hero's FootStep. The dash's ghost
// images it also keeps come with the dash.
#include <vector>

#include "platform/core/Component.h"

namespace nr {

class Animator;
class NinjaMovementScript;

class PlayerDash : public Component {
  NR_COMPONENT(PlayerDash, Component)

 public:
  static void Reflect(TypeBuilder<PlayerDash>& t);

  std::vector<Ref<GameObject>> DGhost;  // the dash's afterimages
  Ref<NinjaMovementScript> playerScript;
  Ref<Animator> anim;

  void Step();
};

}  // namespace nr
