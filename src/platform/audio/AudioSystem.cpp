/*
 * Keeps the scene's registered audio sources and, in one pass per frame, advances them all to the
 * same time reading. Sources that are done and ask for destruction are gathered first and
 * destroyed afterwards.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace nr {

void AudioSystem::Add(AudioSource* source) {
  // A source already listed is not added twice, which would advance it twice a frame.
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
  auto it = std::find(sources_.begin(), sources_.end(), source);
  if (it != sources_.end()) sources_.erase(it);
}

void AudioSystem::BeforeFrame() {
  const double now = scene_.runtime().time().unscaledTime;
  finished_.clear();
  for (AudioSource* s : sources_) {
    s->Advance(now, audio_);
    if (s->destroysWhenDone() && !s->hasSound()) finished_.push_back(s);
  }
  // Destroying disables, which unregisters: done after the pass.
  for (AudioSource* s : finished_) scene_.Destroy(&s->gameObject());
}

}  // namespace nr
