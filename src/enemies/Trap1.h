#pragma once
// A sprung trap: the hero entering its trigger fires the animator trigger "Action"; the clip's
// "PlaySoundTrap1" event plays its sound and raises dust at vec3. The clip's hazard-tagged parts do
// the harm.
#include "platform/core/Component.h"

namespace nr {

class Animator;
class AudioSource;
class ParticleSystem;

class Trap1 : public Component {
  NR_COMPONENT(Trap1, Component)

 public:
  static void Reflect(TypeBuilder<Trap1>& t);

  Ref<AudioSource> Trap1Sound;
  Ref<ParticleSystem> Dust;
  Ref<GameObject> vec3;
  Ref<Animator> anim;

  void PlaySoundTrap1();

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace nr
