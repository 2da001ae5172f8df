/*
 * Plays the slash sound through the hub before the blade strike, so a miss is heard too.
 */
#include "enemies/LinhCamKiem.h"

#include "level/MainEventsLog.h"

namespace nr {

void LinhCamKiem::Reflect(TypeBuilder<LinhCamKiem>& t) { t.Method("Chem", &LinhCamKiem::Chem); }

void LinhCamKiem::Chem() {
  if (mainEvent) mainEvent->EnemyChemK();
  StrikeWithBlade();
}

}  // namespace nr
