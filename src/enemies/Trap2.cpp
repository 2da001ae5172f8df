#include "enemies/Trap2.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"

namespace nr {

void Trap2::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (GameObject* pieces = mainTrap.get()) pieces->SetActive(true);
  // Walking back through the wire before it is gone must not reschedule its removal.
  if (sprung_) return;
  sprung_ = true;
  scene().Destroy(&gameObject(), kRemoveDelay);
}

}  // namespace nr
