/*
 * Sets up the clip loader, the Audio service and a per-scene AudioSystem on the first call. A
 * later call finds the service already there and goes straight to the device step, so its
 * contentDir has no effect.
 */
#include "platform/audio/AudioInstall.h"

#include <filesystem>
#include <memory>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

namespace nr {

Audio& InstallAudio(Runtime& runtime, const AudioSettings& settings) {
  Audio* audio = runtime.GetService<Audio>();
  if (!audio) {
    // Owned by the scene installer, which the runtime keeps until after its last scene is gone.
    auto owned = std::make_shared<Audio>(runtime);
    audio = owned.get();
    const std::filesystem::path sounds = std::filesystem::path(settings.contentDir) / "sounds";
    // The folder is captured by value because the loader outlives this call and its settings.
    runtime.resources().SetLoader(typeid(AudioClip), [sounds](const std::string& name) -> std::unique_ptr<Resource> {
      return AudioClip::LoadNamed(sounds, name);
    });
    runtime.SetService<Audio>(audio);
    runtime.AddSystemInstaller([owned](Scene& scene) {
      if (!scene.GetSystem<AudioSystem>()) scene.AddSystem<AudioSystem>(scene, *owned);
    });
    // Covers a scene that exists before the install; the check keeps it from getting a second
    // system.
    if (Scene* current = runtime.scene(); current && !current->GetSystem<AudioSystem>())
      current->AddSystem<AudioSystem>(*current, *audio);
  }
  if (settings.openDevice) audio->OpenDevice();
  return *audio;
}

void RegisterAudioTypes(TypeRegistry& types) { types.Add<AudioSource>(); }

}  // namespace nr
