#pragma once
// Where live particles are kept: in the system's local space (they follow the object as it moves)
// or in world space (they stay where they were born). Content writes "local" or "world".
#include "platform/core/Reflection.h"

namespace nr {

enum class ParticleSimulationSpace { Local, World };

template <>
struct FieldCodec<ParticleSimulationSpace> {
  static Json Write(const ParticleSimulationSpace& s) { return s == ParticleSimulationSpace::World ? "world" : "local"; }
  static void Read(const Json& j, ParticleSimulationSpace& s, FieldReadContext& ctx) {
    if (j == "local") s = ParticleSimulationSpace::Local;
    else if (j == "world") s = ParticleSimulationSpace::World;
    else ctx.Problem("simulation space must be \"local\" or \"world\", got " + j.dump());
  }
  static void Copy(const ParticleSimulationSpace& s, ParticleSimulationSpace& d, FieldCopyContext&) { d = s; }
};

}  // namespace nr
