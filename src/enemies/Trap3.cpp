/*
 * Switches a looping trap sound by the hero's horizontal distance, checked every frame; his height
 * doesn't count.
 */
#include "enemies/Trap3.h"

#include "enemies/TrapLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace nr {

void Trap3::Start() { player = traps::FindPlayer(scene()); }

void Trap3::Update() {
  AudioSource* sound = trap3AudioSource.get();
  if (!sound) return;
  const bool near = player && traps::WithinX(transform().position().x, *player, kReach);
  // The isPlaying test keeps Play from being called again on each frame he stays near.
  if (near && !sound->isPlaying()) sound->Play();
  else if (!near && sound->isPlaying()) sound->Stop();
}

}  // namespace nr
