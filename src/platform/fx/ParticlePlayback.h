#pragma once
// The run-time state of a particle system. Reflected as its "playback" field for the state dump
// ({"playing", "emitting", "paused", "time", "particles"}); content cannot set it, and a copy made
// by Instantiate starts stopped (and plays on enable if it plays on awake).
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace nr {

struct ParticlePlayback {
  bool playing = false;   // started and not stopped (a finished one-shot stops once its particles die)
  bool emitting = false;  // rate and bursts are running
  bool paused = false;
  bool fresh = false;     // at the start of a cycle: a burst at the current time has not fired yet
  double time = 0;        // seconds into the current cycle
  double emitDebt = 0;    // fraction of a particle owed by the rate
  bool tracked = false;   // lastPosition holds the emitter's world position at the previous frame
  Vec2 lastPosition{};
  int alive = 0;          // live particles, at the front of the pool
};

template <>
struct FieldCodec<ParticlePlayback> {
  static Json Write(const ParticlePlayback& p) {
    return Json{{"playing", p.playing}, {"emitting", p.emitting}, {"paused", p.paused}, {"time", p.time},
                {"particles", p.alive}};
  }
  static void Read(const Json&, ParticlePlayback&, FieldReadContext& ctx) {
    ctx.Problem("the particle system sets this at run time; content cannot give it");
  }
  static void Copy(const ParticlePlayback&, ParticlePlayback&, FieldCopyContext&) {}
};

}  // namespace nr
