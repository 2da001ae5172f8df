#pragma once
// The scene's part of audio: at the start of every frame, before any game code, it brings each
// enabled audio source's sounds up to the current unscaled time (so isPlaying turns false in the
// first frame after a clip's end) and destroys finished PlayClipAtPoint objects.
#include <vector>

#include "platform/core/SceneSystem.h"

namespace nr {

class Audio;
class AudioSource;
class Scene;

class AudioSystem : public SceneSystem {
 public:
  AudioSystem(Scene& scene, Audio& audio) : scene_(scene), audio_(audio) {}

  void BeforeFrame() override;

  // Enabled sources register themselves.
  void Add(AudioSource* source);
  void Remove(AudioSource* source);
  const std::vector<AudioSource*>& sources() const { return sources_; }

 private:
  Scene& scene_;
  Audio& audio_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioSource*> finished_;  // kept between frames so that no frame allocates
};

}  // namespace nr
