/*
 * Reacts to the hero's entry by messaging each target that still exists, then disabling its own
 * collider.
 */
#include "level/TriggerActive.h"

#include "level/LandmarkContacts.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace nr {

void TriggerActive::Reflect(TypeBuilder<TriggerActive>& t) { t.Field("activeOBJ", &TriggerActive::activeOBJ); }

void TriggerActive::OnTriggerEnter2D(Collider2D& other) {
  if (!IsPlayer(other)) return;
  for (const Ref<GameObject>& target : activeOBJ)
    if (GameObject* go = target.get()) go->SendMessage("Active");
  // Without this, each further entry would send the messages again.
  if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(false);
}

}  // namespace nr
