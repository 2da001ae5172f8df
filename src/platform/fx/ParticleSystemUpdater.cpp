/*
 * Passes the frame's dt to Step on the systems registered in the list.
 */
#include "platform/fx/ParticleSystemUpdater.h"

#include "platform/fx/ParticleSystem.h"

namespace nr {

void ParticleSystemUpdater::AfterUpdate(float dt) {
  systems_.ForEach([dt](ParticleSystem& ps) { ps.Step(dt); });
}

}  // namespace nr
