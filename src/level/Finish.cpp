/*
 * Passes the hero's first collision on to the level hub as a finish, with tg as the latch.
 */
#include "level/Finish.h"

#include "level/LandmarkContacts.h"
#include "level/MainEventsLog.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collision2D.h"

namespace nr {

void Finish::Reflect(TypeBuilder<Finish>& t) {
  t.Field("mainEventLogScript", &Finish::mainEventLogScript).Field("tg", &Finish::tg);
}

void Finish::Start() { mainEventLogScript = FindHub(scene()); }

void Finish::OnCollisionEnter2D(const Collision2D& contact) {
  if (tg || !IsPlayer(contact)) return;
  // Set before the hub is called, so another contact during the finish does not start a second
  // one.
  tg = true;
  if (!mainEventLogScript) mainEventLogScript = FindHub(scene());
  mainEventLogScript->Finish(0);
}

}  // namespace nr
