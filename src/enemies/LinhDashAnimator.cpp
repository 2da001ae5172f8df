/*
 * Hands the attack clip's `Chem` event to the soldier, or ignores it while `mainScript` is empty.
 */
#include "enemies/LinhDashAnimator.h"

#include "enemies/LinhDash.h"

namespace nr {

void LinhDashAnimator::Reflect(TypeBuilder<LinhDashAnimator>& t) {
  t.Field("mainScript", &LinhDashAnimator::mainScript)
      .Method("Chem", &LinhDashAnimator::Chem);
}

void LinhDashAnimator::Chem() {
  if (mainScript) mainScript->Chem();
}

}  // namespace nr
