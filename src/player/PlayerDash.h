#pragma once
// Sits on the hero's sprite object, next to its animator, and relays the clips' animation events
// to the hero: Step (the running clip's footsteps) becomes the hero's FootStep, and ShowGhost(i)
// (the dash clip's frames) leaves afterimage i behind the dashing hero.
//
// The ghosts are part of the hero's content (so that the hero's file can name them), but an
// afterimage must stay where it was left: at start-up they leave the hero for the scene's top
// level, keeping their place.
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

  // Ghost i faces as the hero does, plays its "Show" trigger and stands 2 units above this visual.
  void ShowGhost(int i);
  void Step();

  void Start() override;
};

}  // namespace nr
