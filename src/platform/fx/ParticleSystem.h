#pragma once
// A particle emitter drawn as one quad per particle. Particles live in a pool of `maxParticles`
// slots allocated when the pool size changes, never per frame; when the pool is full new particles
// are not born. Every random draw comes from the runtime's seeded generator, so a run with the
// same seed gives the same particles.
//
// Cycle: `duration` seconds during which `emissionRate` particles per second are born and each
// burst fires at its time; a looping system starts the next cycle at once, a one-shot stops
// emitting at the end and stops playing once its last particle has died. A burst at time 0 fires
// when the system starts playing.
// Each frame (ParticleSystemUpdater, after Update, on game time) live particles age, fall with
// gravity × gravityModifier and move; those past their lifetime die; then the emission of the frame.
// Colour = startColor × colorOverLifetime; size = startSize × sizeOverLifetime.
//
// With playOnAwake the system plays whenever it is enabled; disabling it (or its object) stops
// it and clears its particles.
//
// Collision: with `collision` on, after moving, each live particle is tested as a circle of
// `collisionRadius` against the colliders (solid and trigger) on the layers of `collidesWith`.
// Each collider it touches is reported once per particle and frame through OnParticleCollision:
// to every component of this system's object (with the struck object) and to every component of
// the struck collider's object (with this system's object). With `killOnCollision` the particle
// dies where it struck.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/fx/ColorGradient.h"
#include "platform/fx/FloatRange.h"
#include "platform/fx/Particle.h"
#include "platform/fx/ParticleBurst.h"
#include "platform/fx/ParticlePlayback.h"
#include "platform/fx/ParticleShape.h"
#include "platform/fx/ParticleSimulationSpace.h"
#include "platform/fx/SizeOverLifetime.h"
#include "platform/render/Renderable.h"

namespace nr {

class Sprite;
class Collider2D;

class ParticleSystem : public Renderable {
  NR_COMPONENT(ParticleSystem, Renderable)

 public:
  static void Reflect(TypeBuilder<ParticleSystem>& b);

  static constexpr int kMaxPool = 100000;  // upper bound on maxParticles

  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  FloatRange startLifetime{5};
  FloatRange startSpeed{5};
  FloatRange startSize{1};
  FloatRange startRotation{0};  // degrees
  Color startColor{1, 1, 1, 1};
  float gravityModifier = 0;
  float emissionRate = 10;  // particles per second while emitting
  // Particles per unit the emitter travels in the world while emitting: a trail behind something
  // that moves, nothing while it stands still. A jump of more than kMaxTrailStep in one frame is a
  // teleport and births nothing.
  float emissionRateOverDistance = 0;
  static constexpr float kMaxTrailStep = 2.0f;
  std::vector<ParticleBurst> bursts;
  ParticleShape shape;
  ColorGradient colorOverLifetime;
  SizeOverLifetime sizeOverLifetime;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  int maxParticles = 1000;
  Sprite* sprite = nullptr;  // particle texture; null draws a soft round dot
  bool collision = false;
  int collidesWith = -1;  // layer mask
  float collisionRadius = 0.1f;
  bool killOnCollision = true;

  // Starts playing (from the start of a cycle when not playing; a paused system resumes).
  void Play();
  // Stops emitting; live particles play out.
  void Stop();
  // Removes every live particle.
  void Clear();
  // Clears and plays from the start.
  void Restart();
  // Births `count` particles now, playing or not.
  void Emit(int count);
  // Freezes the particles and the cycle; Play resumes.
  void Pause();
  // Restarts (or, with restart false, continues) and runs `seconds` of simulation at once, then
  // pauses, like the reference engine's Simulate.
  void Simulate(float seconds, bool restart = true);

  bool isPlaying() const { return playback_.playing; }
  bool isEmitting() const { return playback_.emitting; }
  bool isPaused() const { return playback_.paused; }
  // Emitting, or any particle alive.
  bool IsAlive() const { return playback_.emitting || playback_.alive > 0; }
  int particleCount() const { return playback_.alive; }
  const Particle& particle(int i) const { return pool_[static_cast<size_t>(i)]; }

  // Seconds into the current cycle; setting it moves the cycle there (a burst at exactly that time
  // fires; bursts before it do not).
  float time() const { return static_cast<float>(playback_.time); }
  void SetTime(float seconds);

  // One frame of `dt` seconds of game time; called by the ParticleSystemUpdater.
  void Step(float dt);

  void Draw(DrawList& out) const override;
  bool WorldBounds(Rect& out) const override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsurePool();
  void Birth(int count);
  void RunCycle(double dt);
  void BurstsIn(double t0, double t1, bool inclusive);
  Vec2 WorldPosition(const Particle& p, const Affine2& m) const;
  void Collide();
  void Report(GameObject& struck);

  ParticlePlayback playback_;
  std::vector<Particle> pool_;
  std::vector<Collider2D*> hits_;  // query buffer, reused every frame
};

}  // namespace nr
