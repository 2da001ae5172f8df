/*
 * Drives a sprayer with delayed calls. phun and NgungPhun switch the particles at once and
 * schedule DocSatOn or DocSatOff, which switch the deadly zone later.
 */
#include "enemies/CotPhunDocSole.h"

#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"

namespace nr {

void CotPhunDocSole::Reflect(TypeBuilder<CotPhunDocSole>& t) {
  t.Field("PhunPart", &CotPhunDocSole::PhunPart)
      .Field("PhunSau", &CotPhunDocSole::PhunSau)
      .Field("phunTime", &CotPhunDocSole::phunTime)
      .Field("delayt", &CotPhunDocSole::delayt)
      .Field("DocSat", &CotPhunDocSole::DocSat)
      .Method("phun", &CotPhunDocSole::phun)
      .Method("NgungPhun", &CotPhunDocSole::NgungPhun)
      .Method("DocSatOn", &CotPhunDocSole::DocSatOn)
      .Method("DocSatOff", &CotPhunDocSole::DocSatOff);
}

void CotPhunDocSole::Start() {
  if (PhunSau) Invoke("phun", phunTime);
  else phun();
}

void CotPhunDocSole::phun() {
  if (PhunPart) PhunPart->Play();
  // Nothing here cancels a scheduled call: with delayt 0.5, phun at 0 s and NgungPhun at 0.2 s
  // still turn the zone on at 0.5 s and off at 0.7 s.
  Invoke("DocSatOn", delayt);
}

void CotPhunDocSole::NgungPhun() {
  if (PhunPart) PhunPart->Stop();
  Invoke("DocSatOff", delayt);
}

void CotPhunDocSole::DocSatOn() {
  if (DocSat) DocSat->SetActive(true);
}

void CotPhunDocSole::DocSatOff() {
  if (DocSat) DocSat->SetActive(false);
}

}  // namespace nr
