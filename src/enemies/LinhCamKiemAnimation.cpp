/*
 * Passes the attack clip's `Chem` event on to the soldier, and drops it when `mainScript` is
 * empty.
 */
#include "enemies/LinhCamKiemAnimation.h"

#include "enemies/LinhCamKiem.h"

namespace nr {

void LinhCamKiemAnimation::Reflect(TypeBuilder<LinhCamKiemAnimation>& t) {
  t.Field("mainScript", &LinhCamKiemAnimation::mainScript)
      .Method("Chem", &LinhCamKiemAnimation::Chem);
}

void LinhCamKiemAnimation::Chem() {
  if (mainScript) mainScript->Chem();
}

}  // namespace nr
