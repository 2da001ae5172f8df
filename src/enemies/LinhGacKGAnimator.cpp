/*
 * Hands the attack clip's `Xien` event to the guard, or ignores it while `mainScript` is empty.
 */
#include "enemies/LinhGacKGAnimator.h"

#include "enemies/LinhGacKG.h"

namespace nr {

void LinhGacKGAnimator::Reflect(TypeBuilder<LinhGacKGAnimator>& t) {
  t.Field("mainScript", &LinhGacKGAnimator::mainScript)
      .Method("Xien", &LinhGacKGAnimator::Xien);
}

void LinhGacKGAnimator::Xien() {
  if (mainScript) mainScript->Xien();
}

}  // namespace nr
