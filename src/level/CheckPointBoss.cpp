/*
 * Switches on two objects at the hero's first contact, with action as the latch.
 */
#include "level/CheckPointBoss.h"

#include "level/LandmarkContacts.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace nr {

void CheckPointBoss::Reflect(TypeBuilder<CheckPointBoss>& t) {
  t.Field("bossPlatform", &CheckPointBoss::bossPlatform)
      .Field("mauBoss", &CheckPointBoss::mauBoss)
      .Field("action", &CheckPointBoss::action);
}

void CheckPointBoss::OnTriggerEnter2D(Collider2D& other) {
  // Contacts by anything but the hero return before the latch is set, so they do not use up the
  // checkpoint.
  if (action || !IsPlayer(other)) return;
  action = true;
  bossPlatform->SetActive(true);
  mauBoss->SetActive(true);
}

}  // namespace nr
