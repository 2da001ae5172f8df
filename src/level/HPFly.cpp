/*
 * When the hero enters, the trigger disables its own collider before waking the dragon, so later
 * crossings cannot release it again.
 */
#include "level/HPFly.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace nr {

void HPFly::Reflect(TypeBuilder<HPFly>& t) { t.Field("Dragon", &HPFly::Dragon); }

void HPFly::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(false);
  if (Dragon) Dragon->SetActive(true);
}

}  // namespace nr
