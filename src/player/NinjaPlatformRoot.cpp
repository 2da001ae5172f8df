/*
 * Copies the target's position once per frame, with no offset or smoothing; rotation and scale are
 * not followed.
 */
#include "player/NinjaPlatformRoot.h"

#include "platform/core/GameObject.h"

namespace nr {

void NinjaPlatformRoot::Reflect(TypeBuilder<NinjaPlatformRoot>& t) {
  t.Field("RootedTo", &NinjaPlatformRoot::RootedTo);
}

void NinjaPlatformRoot::Update() {
  if (GameObject* target = RootedTo.get()) transform().SetPosition(target->transform().position());
}

}  // namespace nr
