/*
 * Passes two clip events on to the gunner, `Ban` under the same name and lower-case `nap` as
 * `Nap`; an empty `mainScript` drops both.
 */
#include "enemies/LinhGacSungAnimation.h"

#include "enemies/LinhGacSung.h"

namespace nr {

void LinhGacSungAnimation::Reflect(TypeBuilder<LinhGacSungAnimation>& t) {
  t.Field("mainScript", &LinhGacSungAnimation::mainScript)
      .Method("Ban", &LinhGacSungAnimation::Ban)
      .Method("nap", &LinhGacSungAnimation::nap);
}

void LinhGacSungAnimation::Ban() {
  if (mainScript) mainScript->Ban();
}

void LinhGacSungAnimation::nap() {
  if (mainScript) mainScript->Nap();
}

}  // namespace nr
