/*
 * Fires short-lived flame copies from set points each time its registered method is called. The
 * hero's horizontal distance is the gate, and TiaLua serves only as a template that is copied,
 * never played itself.
 */
#include "enemies/Trap6.h"

#include <algorithm>

#include "enemies/TrapLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"

namespace nr {

void Trap6::Reflect(TypeBuilder<Trap6>& t) {
  t.Field("trap6AudioSource", &Trap6::trap6AudioSource)
      .Field("TiaLua", &Trap6::TiaLua)
      .Field("vec3", &Trap6::vec3)
      .Field("player", &Trap6::player)
      .Method("Trap6PlaySound", &Trap6::Trap6PlaySound);
}

void Trap6::Start() { player = traps::FindPlayer(scene()); }

// Emission time plus the longest particle life, so the last flame can fade: a duration of 1 s and
// a maximum lifetime of 0.5 s give 1.5 s.
float Trap6::JetSeconds() const {
  const ParticleSystem* flames = TiaLua ? TiaLua->GetComponent<ParticleSystem>() : nullptr;
  return flames ? flames->duration + flames->startLifetime.max : kDefaultJetSeconds;
}

void Trap6::Trap6PlaySound() {
  AudioSource* sound = trap6AudioSource.get();
  if (!player || !traps::WithinX(transform().position().x, *player, kReach)) {
    if (sound) sound->Stop();
    return;
  }
  if (sound) sound->Play();
  if (!TiaLua) return;
  // Three points still give two jets and one point gives one; an empty slot among them is skipped,
  // not replaced by a later point.
  const size_t jets = std::min(vec3.size(), static_cast<size_t>(kJets));
  for (size_t i = 0; i < jets; ++i) {
    GameObject* point = vec3[i].get();
    if (!point) continue;
    GameObject* jet = scene().Instantiate(*TiaLua, point->transform().position(), point->transform().rotation());
    jet->SetActive(true);
    scene().Destroy(jet, JetSeconds());
  }
}

}  // namespace nr
