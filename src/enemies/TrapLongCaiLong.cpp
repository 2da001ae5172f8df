/*
 * Plays the cage's landing sound for its first collision, whatever it hits.
 */
#include "enemies/TrapLongCaiLong.h"

#include "effects/EffectController.h"
#include "enemies/TrapLinks.h"

namespace nr {

void TrapLongCaiLong::OnCollisionEnter2D(const Collision2D&) {
  if (sended) return;
  // Set before the lookup, so the first contact counts even without a spawner.
  sended = true;
  if (EffectController* fx = traps::FindEffects(scene())) fx->LongRoi();
}

}  // namespace nr
