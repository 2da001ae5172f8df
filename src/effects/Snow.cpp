/*
 * Polls its particle system every frame and calls Play as soon as it stops playing or emitting.
 */
#include "effects/Snow.h"

#include "platform/fx/ParticleSystem.h"

namespace nr {

void Snow::Reflect(TypeBuilder<Snow>& t) { t.Field("snow", &Snow::snow); }

void Snow::Update() {
  ParticleSystem* ps = snow.get();
  if (ps && (!ps->isPlaying() || !ps->isEmitting())) ps->Play();
}

}  // namespace nr
