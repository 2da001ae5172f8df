/*
 * Passes each clip event on to the boss under his own method names (ChemFx becomes XienFx, Roi
 * becomes RoiXuong, GoiQuai becomes SummonBee) and drops it while mainScript is unset.
 */
#include "enemies/OrochiAnimation.h"

#include "enemies/OrochiBoss.h"

namespace nr {

void OrochiAnimation::Reflect(TypeBuilder<OrochiAnimation>& t) {
  t.Field("mainScript", &OrochiAnimation::mainScript)
      .Method("Xien", &OrochiAnimation::Xien)
      .Method("ChemFx", &OrochiAnimation::ChemFx)
      .Method("Roi", &OrochiAnimation::Roi)
      .Method("GoiQuai", &OrochiAnimation::GoiQuai);
}

void OrochiAnimation::Xien() {
  if (mainScript) mainScript->Xien();
}
void OrochiAnimation::ChemFx() {
  if (mainScript) mainScript->XienFx();
}
void OrochiAnimation::Roi() {
  if (mainScript) mainScript->RoiXuong();
}
void OrochiAnimation::GoiQuai() {
  if (mainScript) mainScript->SummonBee();
}

}  // namespace nr
