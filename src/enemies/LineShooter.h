#pragma once
// A shooter fixed on a firing line from startPoint toward endPoint. While waiting it watches the
// line every frame (maxDistance long, on `layer`); when the hero is the first thing on it, it fires
// the animator trigger "ban" and the clip's events do the rest: ReadyToFire plays readyA,
// FireOneShot plays fireA and strikes along the line, then after `cooldown` seconds it watches
// again. The gunman and the archer differ in what the strike does and in which weapons kill them.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

namespace nr {

class Animator;
class AudioClip;
class AudioSource;

class LineShooter : public Component {
  NR_COMPONENT(LineShooter, Component)

 public:
  static void Reflect(TypeBuilder<LineShooter>& t);

  Ref<GameObject> startPoint;
  Ref<GameObject> endPoint;
  float maxDistance = 15;
  float cooldown = 2;
  Ref<AudioSource> audioS;
  AudioClip* fireA = nullptr;
  AudioClip* readyA = nullptr;
  AudioClip* dieA = nullptr;
  int layer = -1;
  Ref<GameObject> maufun;
  Vec2 dir{};
  bool waiting = true;
  bool alive = true;
  Ref<Animator> anim;

  void Start() override;
  void Update() override;

  void ReadyToFire();
  void FireOneShot();
  void EndCooldown() { waiting = true; }
  void die();

 protected:
  RaycastHit2D FiringRay() const;
  virtual void Strike() {}

 private:
  void Play(AudioClip* clip);
};

// The gunman: its bullet strikes the hero whether he is protected or not; any weapon kills it.
class Sniper : public LineShooter {
  NR_COMPONENT(Sniper, LineShooter)

 public:
  static void Reflect(TypeBuilder<Sniper>& t);
  Ref<GameObject> GunHead;
  void Hit() { die(); }
  void Hit2() { die(); }
  void DashOver() { die(); }
  void Exp() { die(); }

 protected:
  void Strike() override;
};

// The archer: its arrow kills the hero outright ("NinjaDies"); only a shuriken ("Hit") kills it.
class BanTen : public LineShooter {
  NR_COMPONENT(BanTen, LineShooter)

 public:
  static void Reflect(TypeBuilder<BanTen>& t) { t.Method("Hit", &BanTen::Hit); }
  void Hit() { die(); }

 protected:
  void Strike() override;
};

}  // namespace nr
