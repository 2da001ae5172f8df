#pragma once
// Wires audio into a runtime: the clip loader (content/sounds/<name>.wav or .ogg), the Audio service
// and an AudioSystem in every scene. Without a device, sound goes to the silent backend, which
// records every play as a "sound" event; headless runs and tests never touch an audio device.
#include <string>

namespace nr {

class Audio;
class Runtime;
class TypeRegistry;

struct AudioSettings {
  std::string contentDir;   // clips are read from contentDir/sounds
  bool openDevice = false;  // windowed play: open the sound device (falls back to silence with a warning)
};

// Installs once per runtime; a later call may only open the device. The service lives as long as
// the runtime.
Audio& InstallAudio(Runtime& runtime, const AudioSettings& settings);

// Makes AudioSource known to content loading by name.
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace nr
