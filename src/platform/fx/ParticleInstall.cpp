/*
 * Gives the runtime an installer that adds a ParticleSystemUpdater to the scene it is called with,
 * and registers ParticleSystem under its type name.
 */
#include "platform/fx/ParticleInstall.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/ParticleSystemUpdater.h"

namespace nr {

void InstallParticles(Runtime& rt) {
  rt.AddSystemInstaller([](Scene& scene) { scene.AddSystem<ParticleSystemUpdater>(scene); });
}

void RegisterParticleTypes(TypeRegistry& types) { types.Add<ParticleSystem>(); }

}  // namespace nr
