/*
 * Adds a one-time call to the family's chase and a sound to its blade strike; `speak` is cleared
 * even without a hub.
 */
#include "enemies/LinhGacKG.h"

#include "level/MainEventsLog.h"

namespace nr {

void LinhGacKG::Reflect(TypeBuilder<LinhGacKG>& t) {
  t.Field("speak", &LinhGacKG::speak).Method("Xien", &LinhGacKG::Xien);
}

void LinhGacKG::DiXien() {
  if (speak) {
    speak = false;
    if (mainEvent) mainEvent->EnemyXienKG();
  }
  FootSoldier::DiXien();
}

void LinhGacKG::Xien() {
  StrikeWithBlade();
  if (mainEvent) mainEvent->EnemyChem();
}

}  // namespace nr
