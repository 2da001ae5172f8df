/*
 * Puts Charge in place of the family's chase step, after a one-time call guarded by `speak`.
 */
#include "enemies/LinhGacKK.h"

#include "level/MainEventsLog.h"

namespace nr {

void LinhGacKK::Reflect(TypeBuilder<LinhGacKK>& t) { t.Field("speak", &LinhGacKK::speak); }

void LinhGacKK::DiXien() {
  if (speak) {
    speak = false;
    if (mainEvent) mainEvent->EnemyXienKK();
  }
  Charge();
}

// A hero at the same x counts as being on the right.
void LinhGacKK::OnShurikenHit() { target = Pos().x <= PlayerPos().x ? boderInR : boderInL; }

}  // namespace nr
