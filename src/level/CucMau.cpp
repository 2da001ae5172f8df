/*
 * Enables the object's animator at the first collision and ignores later ones through action.
 */
#include "level/CucMau.h"

#include "platform/anim/Animator.h"

namespace nr {

void CucMau::Reflect(TypeBuilder<CucMau>& t) { t.Field("anim", &CucMau::anim).Field("action", &CucMau::action); }

// Does not switch the animator off, so it has to be authored disabled for the landing to start it.
void CucMau::Start() {
  anim = GetComponent<Animator>();
  action = false;
}

void CucMau::OnCollisionEnter2D(const Collision2D&) {
  if (action) return;
  action = true;
  if (anim) anim->SetEnabled(true);
}

}  // namespace nr
