#pragma once
// A flier: it hovers until the hero comes within AwakeDistance (checked every 0.5 s), then flies
// straight at him and bites on contact. Landing on it from above (a contact normal pointing down
// out of the hero, |x| < 1 and y < -0.35) stomps it: the hero bounces up, the flier drops and is
// removed 0.15 s later. The kinds differ in reach, in shurikens and in what their death leaves.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class Animator;
class AudioSource;
class MainEventsLog;
class NinjaMovementScript;
class ParticleSystem;
class Prefab;

class Flier : public Component {
  NR_COMPONENT(Flier, Component)

 public:
  static void Reflect(TypeBuilder<Flier>& t);

  float speed = 3;
  Ref<NinjaMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyAwake = false;
  bool EnemyDead = false;
  float AwakeDistance = 13;
  Ref<Animator> AnimatorController;
  Ref<GameObject> MySpriteOBJ;
  Vec3 MySpriteOriginalScale{1, 1, 1};
  Ref<GameObject> player;
  Ref<ParticleSystem> ParticleTrail;
  Ref<AudioSource> EnemyDiesAudio;
  Ref<AudioSource> WakeAudio;  // optional: the screech on waking

  static constexpr float kCheckEvery = 0.5f;
  static constexpr float kTrailRate = 15;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

  void CheckDistance();  // the repeating 0.5 s check
  void iDied();
  void Hit();

 protected:
  // The reach, fixed per kind: 13 here.
  virtual float Reach() const { return 13; }
  // What death does beyond the kill: here, nothing more.
  virtual void OnDeath() {}
  void Die();

 private:
  bool facingRight_ = false;
};

// The common flier, which a shuriken ("Hit") also kills at once.
class Enemy_FlyA : public Flier {
  NR_COMPONENT(Enemy_FlyA, Flier)

 public:
  static void Reflect(TypeBuilder<Enemy_FlyA>& t) { t.Method("Hit", &Enemy_FlyA::Hit); }
};

// The shorter-reach flier: only a stomp kills it.
class Enemy_FlyingA : public Flier {
  NR_COMPONENT(Enemy_FlyingA, Flier)

 public:
  static void Reflect(TypeBuilder<Enemy_FlyingA>&) {}
  Enemy_FlyingA() { AwakeDistance = 10; }

 protected:
  float Reach() const override { return 10; }
};

// The big flier: only a stomp kills it, and its death surrounds the hero with four small fliers
// (copies of EnemyChildrent) 2 units away on the diagonals.
class Enemy_FlyBoss : public Flier {
  NR_COMPONENT(Enemy_FlyBoss, Flier)

 public:
  static void Reflect(TypeBuilder<Enemy_FlyBoss>& t);
  Prefab* EnemyChildrent = nullptr;

 protected:
  void OnDeath() override;
};

}  // namespace nr
