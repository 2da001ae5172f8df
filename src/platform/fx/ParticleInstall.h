#pragma once
// Wires the particle module into a runtime: every scene gets a ParticleSystemUpdater.
namespace nr {

class Runtime;
class TypeRegistry;

void InstallParticles(Runtime& rt);
// The component types content may name: ParticleSystem.
void RegisterParticleTypes(TypeRegistry& types);

}  // namespace nr
