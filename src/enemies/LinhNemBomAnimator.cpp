/*
 * Hands the throw clip's `Nem` event to the thrower, or ignores it while `mainScript` is empty.
 */
#include "enemies/LinhNemBomAnimator.h"

#include "enemies/LinhNemBom.h"

namespace nr {

void LinhNemBomAnimator::Reflect(TypeBuilder<LinhNemBomAnimator>& t) {
  t.Field("mainScript", &LinhNemBomAnimator::mainScript)
      .Method("Nem", &LinhNemBomAnimator::Nem);
}

void LinhNemBomAnimator::Nem() {
  if (mainScript) mainScript->Nem();
}

}  // namespace nr
