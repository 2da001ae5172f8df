/*
 * Ends a trap piece's life when it hits the kill zone; contacts with other things change nothing.
 */
#include "enemies/Trap2Childrent.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"

namespace nr {

void Trap2Childrent::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.gameObject || !c.gameObject->CompareTag("KillZone")) return;
  // Done ahead of the delayed removal, so the piece sinks out of view instead of resting there.
  if (auto* own = GetComponent<Collider2D>()) own->SetIsTrigger(true);
  if (trap2Sound) trap2Sound->Stop();
  scene().Destroy(&gameObject(), kRemoveDelay);
}

}  // namespace nr
