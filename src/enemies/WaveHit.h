#pragma once
// The wave caster: it stands facing right and its clip drives it. Ban (an event) flashes the
// muzzle and strikes along a ray; Nap plays the charge. Its burning wave is a particle effect
// (`part`) whose particles burn the hero (Wave). A shuriken kills it on a critical roll drawn from
// 0..32 (so crit 10 makes 11 rolls of 33 critical) or costs a hit point; every other weapon kills.
// Dead, it stops its wave and is removed 3 s later.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class Animator;
class AudioClip;
class AudioSource;
class MainEventsLog;
class NinjaMovementScript;
class ParticleSystem;

class WaveHit : public Component {
  NR_COMPONENT(WaveHit, Component)

 public:
  static void Reflect(TypeBuilder<WaveHit>& t);

  Ref<GameObject> GunHead;
  Ref<AudioSource> audios;
  AudioClip* napdan = nullptr;
  AudioClip* bandan = nullptr;
  Ref<GameObject> boderInL, boderInR, boderOutL, boderOutR;
  float speed = 0;
  float speedFollow = 0;
  int hp = 3;
  float watchDistance = 8;
  float attackDistance = 6;
  Ref<GameObject> startPoint;
  Ref<Animator> anim;
  Ref<GameObject> MySpriteOBJ;
  int layer = -1;
  float attackingTime = 2;
  int crit = 0;
  bool active = true;
  Ref<ParticleSystem> part;
  Ref<NinjaMovementScript> PlayerScript;
  Ref<MainEventsLog> mainEvent;
  bool EnemyDead = false;
  Vec2 dir{1, 0};

  static constexpr int kCritRolls = 33;
  static constexpr float kRemoveAfter = 3;

  void Start() override;
  void Ban();
  void Nap();
  void Hit();
  void Hit2() { iDied(); }
  void DashOver();
  void Exp() { DashOver(); }
  void iDied();
};

// On the caster's wave particles: a particle striking the hero burns him.
class Wave : public Component {
  NR_COMPONENT(Wave, Component)

 public:
  static void Reflect(TypeBuilder<Wave>& t);

  Ref<ParticleSystem> part;
  Ref<NinjaMovementScript> PlayerScript;

  void Start() override;
  void OnParticleCollision(GameObject& other) override;
};

}  // namespace nr
