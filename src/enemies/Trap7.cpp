/*
 * Replays one shared flame system at the vent each time its registered method is called, provided
 * the hero is near enough horizontally. Unlike a spawned jet, nothing is created or removed here.
 */
#include "enemies/Trap7.h"

#include "enemies/TrapLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"

namespace nr {

void Trap7::Reflect(TypeBuilder<Trap7>& t) {
  t.Field("trap7AudioSource", &Trap7::trap7AudioSource)
      .Field("TiaLua", &Trap7::TiaLua)
      .Field("Up", &Trap7::Up)
      .Field("player", &Trap7::player)
      .Method("Trap7PlaySound", &Trap7::Trap7PlaySound);
}

void Trap7::Start() { player = traps::FindPlayer(scene()); }

void Trap7::Trap7PlaySound() {
  AudioSource* sound = trap7AudioSource.get();
  if (!player || !traps::WithinX(transform().position().x, *player, kReach)) {
    if (sound) sound->Stop();
    return;
  }
  if (sound) sound->Play();
  if (ParticleSystem* flames = TiaLua.get()) {
    // Placed before Play so the flames start at the vent; without Up they stay where they are.
    if (Up) flames->transform().SetPosition(Up->transform().position());
    flames->Play();
  }
}

}  // namespace nr
