/*
 * Emits, ages, moves, collides and draws the particles of one component. The live ones fill the
 * front of pool_, up to playback_.alive, and a dead one is overwritten by the last live one, so
 * their order is not kept. Step updates the existing particles first and then lets RunCycle pass
 * what the rate, the distance and the bursts owe to Birth, so newborns start at age 0. Birth does
 * not size the pool, so EnsurePool has to run before it. Draw and WorldBounds only read the
 * result.
 */
#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleDotTexture.h"
#include "platform/fx/ParticleSystemUpdater.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"

namespace nr {

namespace {
constexpr float kGravity = -9.81f;
constexpr double kMinDuration = 0.01;   // a shorter cycle is taken as this long
constexpr int kMaxCyclesPerFrame = 64;  // cycles a frame may run through (tiny durations)
constexpr float kSimulateStep = 1.0f / 30.0f;
// With steps of 1/30 s this caps one Simulate call at about 3333 simulated seconds.
constexpr int kMaxSimulateSteps = 100000;
}  // namespace

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& b) {
  b.Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startRotation", &ParticleSystem::startRotation)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("emissionRateOverDistance", &ParticleSystem::emissionRateOverDistance)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("sprite", &ParticleSystem::sprite)
      .Field("collision", &ParticleSystem::collision)
      .Field("collidesWith", &ParticleSystem::collidesWith)
      .Field("collisionRadius", &ParticleSystem::collisionRadius)
      .Field("killOnCollision", &ParticleSystem::killOnCollision)
      .Field("playback", &ParticleSystem::playback_)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Restart", &ParticleSystem::Restart)
      .Method("Pause", &ParticleSystem::Pause)
      .Method("Emit", &ParticleSystem::Emit);
}

// ---- lifecycle ----

void ParticleSystem::Awake() { EnsurePool(); }

void ParticleSystem::OnEnable() {
  if (auto* u = scene().GetSystem<ParticleSystemUpdater>()) u->Add(this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  if (auto* u = scene().GetSystem<ParticleSystemUpdater>()) u->Remove(this);
  // Drops the live particles along with the clock and the flags, so a later enable starts from
  // nothing; the pool keeps its memory.
  playback_ = ParticlePlayback{};
}

// Makes the pool follow maxParticles, clamped to 0..kMaxPool. Shrinking cuts off the end, so live
// particles beyond the new size are lost and alive is lowered to match. A resize may move the
// storage, so no Particle reference may be held across this call.
void ParticleSystem::EnsurePool() {
  const size_t want = static_cast<size_t>(std::clamp(maxParticles, 0, kMaxPool));
  if (pool_.size() == want) return;
  pool_.resize(want);
  pool_.shrink_to_fit();
  playback_.alive = std::min(playback_.alive, static_cast<int>(want));
}

// ---- control ----

void ParticleSystem::Play() {
  // Cleared before the early return, so that Play on a paused system resumes it where it stood.
  playback_.paused = false;
  if (playback_.playing) return;
  playback_.playing = true;
  playback_.emitting = true;
  playback_.time = 0;
  playback_.fresh = true;
  playback_.emitDebt = 0;
  // Forgets the old position, so that a move made before this start adds no particles by distance.
  playback_.tracked = false;
}

// Live particles stay, and Step keeps ageing them until the last one dies; Clear is what removes
// them.
void ParticleSystem::Stop() {
  playback_.playing = false;
  playback_.emitting = false;
  playback_.paused = false;
}

void ParticleSystem::Clear() { playback_.alive = 0; }

// Stop has to come before Play, which returns early on a system that is still playing.
void ParticleSystem::Restart() {
  Clear();
  Stop();
  Play();
}

void ParticleSystem::Pause() { playback_.paused = true; }

// Also works on a stopped system: Step tests emitting and alive, not playing, so these particles
// still move and age.
void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  EnsurePool();
  Birth(count);
}

// Runs ahead in steps of at most 1/30 s and leaves the system paused; 0.05 s takes one full step
// and one of about 0.017 s. Restart or Play comes first because Step does nothing while paused.
void ParticleSystem::Simulate(float seconds, bool restart) {
  if (restart) Restart();
  else Play();
  int steps = 0;
  for (float left = seconds; left > 0 && steps < kMaxSimulateSteps; left -= kSimulateStep, ++steps)
    Step(std::min(left, kSimulateStep));
  playback_.paused = true;
}

// Moves only the clock; live particles and the emission debt stay. Setting fresh lets a burst
// exactly at the new time fire in the next step.
void ParticleSystem::SetTime(float seconds) {
  playback_.time = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(std::max(0.0f, duration)));
  playback_.fresh = true;
}

// ---- simulation ----

void ParticleSystem::Step(float dt) {
  // Written as !(dt > 0) so that a NaN is refused too.
  if (playback_.paused || !(dt > 0)) return;
  // Idle (no particle alive, none to emit): nothing ages, moves or collides; the pool follows
  // maxParticles at the next emission.
  if (!playback_.emitting && playback_.alive == 0) {
    playback_.playing = false;
    return;
  }
  EnsurePool();
  // This is the change of velocity over the step, not an acceleration: a modifier of 1 and dt =
  // 0.1 give -0.981.
  Vec2 g{0, kGravity * gravityModifier * dt};
  if (gravityModifier != 0 && simulationSpace == ParticleSimulationSpace::Local)
    g = transform().worldToLocal().ApplyVector(g);  // world down, seen from the system
  int n = playback_.alive;
  for (int i = 0; i < n;) {
    Particle& p = pool_[static_cast<size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last live particle fills the gap, and i stays put because that one has not been aged
      // yet.
      p = pool_[static_cast<size_t>(n - 1)];
      --n;
      continue;
    }
    // Velocity changes before position, so the move already uses the new speed.
    p.velocity += g;
    p.position += p.velocity * dt;
    ++i;
  }
  // Stored before the calls below, since Collide and Birth both work from this count.
  playback_.alive = n;
  if (collision && n > 0) Collide();
  if (playback_.emitting) RunCycle(dt);
  // A one-shot whose cycle has ended counts as playing until its last particle is gone.
  if (playback_.playing && !playback_.emitting && playback_.alive == 0) playback_.playing = false;
}

// Tests each live particle as a circle in world space. A particle touching several objects reports
// each of them before it is removed.
void ParticleSystem::Collide() {
  const Affine2& m = transform().localToWorld();
  const float radius = std::max(0.0f, collisionRadius);
  for (int i = 0; i < playback_.alive;) {
    Particle& p = pool_[static_cast<size_t>(i)];
    Physics2D::OverlapCircleNonAlloc(scene(), WorldPosition(p, m), radius, hits_, collidesWith);
    bool struck = false;
    for (Collider2D* c : hits_) {
      GameObject& other = c->gameObject();
      // Tested for each hit in turn, because an earlier report may have switched off or destroyed
      // an object further down the list.
      if (&other == &gameObject() || !other.activeInHierarchy() || other.destroyRequested()) continue;
      struck = true;
      Report(other);
      if (!gameObject().activeInHierarchy()) return;  // a listener switched the system off
    }
    if (struck && killOnCollision) {
      // Same swap as in Step: i stays so that the particle moved here is tested as well.
      p = pool_[static_cast<size_t>(playback_.alive - 1)];
      --playback_.alive;
      continue;
    }
    ++i;
  }
}

// Tells the system's own object first and then the struck one, each about the other. The struck
// object is tested again in between, since the first callbacks may have switched it off or
// destroyed it.
void ParticleSystem::Report(GameObject& struck) {
  Scene& s = scene();
  auto tell = [&s](GameObject& listener, GameObject& about) {
    const auto& comps = listener.components();
    for (size_t k = 0; k < comps.size(); ++k) {  // index loop: a callback may add components
      Component* c = comps[k].get();
      if (c->destroyRequested()) continue;
      s.Guard(*c, "OnParticleCollision", [&] { c->OnParticleCollision(about); });
      if (!listener.activeInHierarchy()) return;
    }
  };
  tell(gameObject(), struck);
  if (struck.activeInHierarchy() && !struck.destroyRequested()) tell(struck, gameObject());
}

// Advances the cycle clock by dt, firing bursts on the way, then births what the rates owe. With a
// looping cycle of 1 s, a time of 0.9 and dt = 0.3, it fires the bursts after 0.9 up to 1, wraps,
// fires those from 0 to 0.2 and ends at 0.2.
void ParticleSystem::RunCycle(double dt) {
  const double cycle = std::max(kMinDuration, static_cast<double>(duration));
  double t0 = playback_.time, t1 = t0 + dt;
  // The rate runs until the end of a one-shot's cycle.
  const double rateTime = looping ? dt : std::max(0.0, std::min(dt, cycle - t0));
  playback_.emitDebt += std::max(0.0f, emissionRate) * rateTime;
  if (emissionRateOverDistance > 0) {
    const Vec2 here = transform().position().xy();
    const float moved = playback_.tracked ? (here - playback_.lastPosition).Length() : 0.0f;
    // A longer move than kMaxTrailStep adds nothing, yet lastPosition still follows, so the next
    // frame measures from the new place.
    if (moved <= kMaxTrailStep) playback_.emitDebt += static_cast<double>(emissionRateOverDistance) * moved;
    playback_.lastPosition = here;
    playback_.tracked = true;
  }
  // Whole particles are born and the fraction is carried over: 10 per second with dt = 0.25 owes
  // 2.5, so 2 are born and 0.5 is kept.
  const double owed = std::floor(playback_.emitDebt);
  playback_.emitDebt -= owed;
  bool done = false;
  for (int k = 0; k < kMaxCyclesPerFrame && !done; ++k) {
    // Landing exactly on the cycle's end takes the other branch, so a looping system fires the
    // bursts at the end and those at 0 in the same frame.
    if (t1 < cycle) {
      BurstsIn(t0, t1, playback_.fresh);
      playback_.fresh = false;
      playback_.time = t1;
      done = true;
    } else {
      BurstsIn(t0, cycle, playback_.fresh);
      if (!looping) {
        playback_.time = cycle;
        playback_.emitting = false;
        playback_.fresh = false;
        done = true;
      } else {
        t0 = 0;
        t1 -= cycle;
        playback_.fresh = true;
      }
    }
  }
  if (!done) {  // ran out of cycles for this frame: skip the rest
    playback_.time = std::fmod(t1, cycle);
    playback_.fresh = false;
  }
  // Capped before the cast, as a double beyond the range of int cannot be converted. Bursts were
  // born above, so they take the free room first.
  Birth(static_cast<int>(std::min(owed, static_cast<double>(kMaxPool))));
}

// The span is open at its start and closed at its end, so a burst on the border of two frames
// fires once. At a fresh start no earlier span covered t0, so inclusive closes that end too.
void ParticleSystem::BurstsIn(double t0, double t1, bool inclusive) {
  for (const ParticleBurst& b : bursts) {
    const double t = b.time;
    if ((t > t0 || (inclusive && t == t0)) && t <= t1) Birth(b.count);
  }
}

// Particles beyond the free room are dropped, not kept for later. The order of the draws matters:
// changing it gives different particles from the same random sequence.
void ParticleSystem::Birth(int count) {
  const int room = static_cast<int>(pool_.size()) - playback_.alive;
  count = std::min(count, room);
  if (count <= 0) return;
  Random& random = runtime().random();
  const bool world = simulationSpace == ParticleSimulationSpace::World;
  const Affine2& m = transform().localToWorld();
  for (int k = 0; k < count; ++k) {
    Particle& p = pool_[static_cast<size_t>(playback_.alive++)];
    p.lifetime = startLifetime.Draw(random);
    const float speed = startSpeed.Draw(random);
    p.startSize = startSize.Draw(random);
    p.rotation = startRotation.Draw(random);
    Vec2 pos, dir;
    shape.Sample(random, pos, dir);
    if (world) {
      pos = m.Apply(pos);
      // Normalized again because m may scale, which keeps the drawn speed in world units per
      // second.
      dir = m.ApplyVector(dir).Normalized();
    }
    p.position = pos;
    p.velocity = dir * speed;
    p.age = 0;
    p.startColor = startColor;
  }
}

// ---- drawing ----

Vec2 ParticleSystem::WorldPosition(const Particle& p, const Affine2& m) const {
  return simulationSpace == ParticleSimulationSpace::World ? p.position : m.Apply(p.position);
}

void ParticleSystem::Draw(DrawList& out) const {
  if (playback_.alive == 0) return;
  const Affine2& m = transform().localToWorld();
  const Texture* texture = nullptr;
  // Corners run lower left, lower right, upper right, upper left, matching q below; v is 1 at the
  // bottom.
  Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  float aspect = 1;  // width / height of the quad
  if (sprite) {
    texture = sprite->texture;
    float u0, v0, u1, v1;
    sprite->UVs(u0, v0, u1, v1);
    uv[0] = {u0, v1};
    uv[1] = {u1, v1};
    uv[2] = {u1, v0};
    uv[3] = {u0, v0};
    // The particle's size sets the height, and the width follows the sprite's proportions.
    if (sprite->height() > 0) aspect = sprite->width() / sprite->height();
  } else {
    texture = ParticleDotTexture();
  }
  const bool gradient = !colorOverLifetime.empty();
  for (int i = 0; i < playback_.alive; ++i) {
    const Particle& p = pool_[static_cast<size_t>(i)];
    const float life = p.life();
    const float size = p.startSize * sizeOverLifetime.At(life);
    // Skips negative and NaN sizes as well as zero.
    if (!(size > 0)) continue;
    Color c = p.startColor;
    if (gradient) {
      const Color k = colorOverLifetime.Evaluate(life);
      c = {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a};
    }
    const Vec2 centre = WorldPosition(p, m);
    const float hh = size / 2, hw = hh * aspect;
    // Half-extents of the quad along its own axes; a turn of 90 degrees makes them (0, hw) and
    // (-hh, 0).
    Vec2 ax{hw, 0}, ay{0, hh};
    if (p.rotation != 0) {
      const float a = p.rotation * math::kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
      ax = {hw * cs, hw * sn};
      ay = {-hh * sn, hh * cs};
    }
    const Vec2 q[4] = {centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay};
    if (texture) out.AddQuad(texture, q, uv, c);
    else out.AddColorQuad(q, c);
  }
}

// Without live particles the result is an empty rectangle at the object's origin, and still true.
bool ParticleSystem::WorldBounds(Rect& out) const {
  const Affine2& m = transform().localToWorld();
  if (playback_.alive == 0) {
    const Vec2 o = m.Apply({0, 0});
    out = {o.x, o.y, 0, 0};
    return true;
  }
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  // Kept at 1 or more, because a narrow sprite's longer side is its height. For a square of size 2
  // the radius below is 1.42, just over the true 1.414.
  const float aspect = sprite && sprite->height() > 0 ? std::max(1.0f, sprite->width() / sprite->height()) : 1.0f;
  for (int i = 0; i < playback_.alive; ++i) {
    const Particle& p = pool_[static_cast<size_t>(i)];
    const Vec2 c = WorldPosition(p, m);
    // Half the diagonal covers the quad at any rotation.
    const float r = std::fabs(p.startSize * sizeOverLifetime.At(p.life())) * 0.71f * aspect;
    minX = std::min(minX, c.x - r);
    minY = std::min(minY, c.y - r);
    maxX = std::max(maxX, c.x + r);
    maxY = std::max(maxY, c.y + r);
  }
  out = {minX, minY, maxX - minX, maxY - minY};
  return true;
}

}  // namespace nr
