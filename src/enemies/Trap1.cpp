/*
 * Turns the hero's touch into an animator trigger, and leaves sound and dust to a method
 * registered by name so that the clip can time them. Sound, dust and dust point are each optional.
 */
#include "enemies/Trap1.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collider2D.h"

namespace nr {

void Trap1::Reflect(TypeBuilder<Trap1>& t) {
  t.Field("Trap1Sound", &Trap1::Trap1Sound)
      .Field("Dust", &Trap1::Dust)
      .Field("vec3", &Trap1::vec3)
      .Field("anim", &Trap1::anim)
      .Method("PlaySoundTrap1", &Trap1::PlaySoundTrap1);
}

void Trap1::Start() { anim = GetComponent<Animator>(); }

void Trap1::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().CompareTag("Player") && anim) anim->SetTrigger("Action");
}

void Trap1::PlaySoundTrap1() {
  if (Trap1Sound) Trap1Sound->Play();
  if (ParticleSystem* dust = Dust.get()) {
    // Moved before Play so the dust starts at the point; without vec3 it plays where it already
    // is.
    if (vec3) dust->transform().SetPosition(vec3->transform().position());
    dust->Play();
  }
}

}  // namespace nr
