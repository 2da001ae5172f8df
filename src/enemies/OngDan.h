#pragma once
// An insect swarm: asleep until the hero comes within AwakeDistance (checked every 0.5 s, first
// after 0.5 s), then it flies straight at him, stinging whoever it touches, until a check finds him
// further away. Any weapon kills it; it is removed 2 s after dying. The optional BuzzAudio (a loop)
// sounds only while it is awake, so a sleeping swarm is not heard across the level.
#include "platform/core/Component.h"

namespace nr {

class Animator;
class AudioSource;
class NinjaMovementScript;

class OngDan : public Component {
  NR_COMPONENT(OngDan, Component)

 public:
  static void Reflect(TypeBuilder<OngDan>& t);

  float speed = 4;
  float AwakeDistance = 10;
  Ref<AudioSource> EnemyDiesAudio;
  Ref<AudioSource> BuzzAudio;
  Ref<NinjaMovementScript> PlayerScript;
  bool EnemyAwake = false;
  bool EnemyDead = false;
  Ref<Animator> AnimatorController;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void CheckDistance();
  void OngDatChet();
  void Hit() { OngDatChet(); }
  void Hit2() { OngDatChet(); }
  void DashOver();
  void Exp() { DashOver(); }
};

}  // namespace nr
