#include "player/PlayerDash.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void PlayerDash::Reflect(TypeBuilder<PlayerDash>& t) {
  t.Field("DGhost", &PlayerDash::DGhost)
      .Field("playerScript", &PlayerDash::playerScript)
      .Field("anim", &PlayerDash::anim)
      .Method("Step", &PlayerDash::Step);
}

void PlayerDash::Step() {
  if (playerScript) playerScript->FootStep();
}

}  // namespace nr
