/*
 * Plays out a pickup in two steps: the first touch hides the sprite and bursts the particles, then
 * a delayed call by name reaches DestroyObject. Either visual may be unset without stopping the
 * removal.
 */
#include "level/NinjaCollectible.h"

#include "level/MainEventsLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collider2D.h"

namespace nr {

void NinjaCollectible::Reflect(TypeBuilder<NinjaCollectible>& t) {
  t.Field("collected", &NinjaCollectible::collected)
      .Field("SoulSprites", &NinjaCollectible::SoulSprites)
      .Field("SoulParticles", &NinjaCollectible::SoulParticles)
      .Field("MainEventsLog_script", &NinjaCollectible::MainEventsLog_script)
      .Method("DestroyObject", &NinjaCollectible::DestroyObject);
}

void NinjaCollectible::OnTriggerEnter2D(Collider2D& other) {
  // `collected` makes further touches during the delay do nothing, so there is one burst and one
  // removal.
  if (collected || !other.gameObject().CompareTag("Player")) return;
  collected = true;
  if (SoulSprites) SoulSprites->SetActive(false);
  if (SoulParticles) SoulParticles->Emit(kBurst);
  // The object has to outlive the touch for the burst to be seen.
  Invoke("DestroyObject", kRemoveDelay);
}

void NinjaCollectible::DestroyObject() { scene().Destroy(&gameObject()); }

}  // namespace nr
