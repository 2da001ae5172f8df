/*
 * Answers animation events, which reach ShowGhost and Step through the names given in Reflect.
 * Start has to detach the ghosts before the first dash, since a ghost still parented to the hero
 * would be carried along with him. The ghosts are reused, so a second event with the same index
 * moves the same afterimage.
 */
#include "player/PlayerDash.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "player/NinjaMovementScript.h"

namespace nr {

namespace {
constexpr float kGhostRise = 2;   // above the visual
constexpr float kGhostDepth = 1;  // behind the hero
}  // namespace

void PlayerDash::Reflect(TypeBuilder<PlayerDash>& t) {
  t.Field("DGhost", &PlayerDash::DGhost)
      .Field("playerScript", &PlayerDash::playerScript)
      .Field("anim", &PlayerDash::anim)
      .Method("ShowGhost", &PlayerDash::ShowGhost)
      .Method("Step", &PlayerDash::Step);
}

void PlayerDash::Start() {
  for (const Ref<GameObject>& ghost : DGhost)
    if (ghost) ghost->transform().SetParent(nullptr, true);
}

void PlayerDash::ShowGhost(int i) {
  // An index outside the list or an empty slot is ignored. The sign is tested before the cast,
  // which would turn -1 into a huge index.
  if (i < 0 || i >= static_cast<int>(DGhost.size()) || !DGhost[static_cast<size_t>(i)]) return;
  GameObject& ghost = *DGhost[static_cast<size_t>(i)];
  const bool right = !playerScript || playerScript->PlayerLooksRight;
  // A scale of -1 in x mirrors the sprite; without a hero script the ghost faces right.
  ghost.transform().SetLocalScale({right ? 1.0f : -1.0f, 1, 1});
  if (Animator* a = ghost.GetComponent<Animator>()) a->SetTrigger("Show");
  const Vec3 p = transform().position();
  ghost.transform().SetPosition({p.x, p.y + kGhostRise, kGhostDepth});
}

void PlayerDash::Step() {
  if (playerScript) playerScript->FootStep();
}

}  // namespace nr
