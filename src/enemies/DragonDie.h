#pragma once
// The fixed dragon: it stands where it is placed and its attacks are in its clip (whose fire
// carries the harmful tags); the clip's events fire and die play its sounds and StopAni freezes it.
// Shurikens do nothing; "Hit2" kills it on a roll of 0 (its crit is never set) or costs a hit
// point of its 5; a dash or a blast kills it. Its death reports no kill.
#include "platform/core/Component.h"

namespace nr {

class Animator;
class AudioSource;

class DragonDie : public Component {
  NR_COMPONENT(DragonDie, Component)

 public:
  static void Reflect(TypeBuilder<DragonDie>& t);

  int hp = 5;
  Ref<AudioSource> AudioSource_die;
  Ref<AudioSource> AudioSource_fire;
  Ref<Animator> anim;
  bool EnemyDead = false;
  int crit = 0;
  static constexpr int kCritRolls = 99;

  void Start() override;
  void fire();
  void die();
  void StopAni();
  void Hit2();
  void DashOver();
  void Exp() { DashOver(); }

 private:
  void Die();
};

}  // namespace nr
