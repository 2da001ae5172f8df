/*
 * Turns the attack clip's `Chem` event into the family's blade strike.
 */
#include "enemies/LinhDash.h"

namespace nr {

void LinhDash::Reflect(TypeBuilder<LinhDash>& t) { t.Method("Chem", &LinhDash::Chem); }

void LinhDash::Chem() { StrikeWithBlade(); }

}  // namespace nr
