#pragma once
// The portal gate: the first time the hero walks into it, lightning strikes (the samset object
// shows), the hero is sent "CongPortal" with the gate as the argument and the gate sound rings;
// 2 s later (the delayed call P) the portal opens and the same source plays the thunder clip
// instead. It fires once.
#include "platform/core/Component.h"

namespace nr {

class AudioClip;
class AudioSource;

class ConPortal : public Component {
  NR_COMPONENT(ConPortal, Component)

 public:
  static void Reflect(TypeBuilder<ConPortal>& t);

  static constexpr float kPortalDelay = 2;

  Ref<AudioSource> AudioFinish;
  AudioClip* samsetClip = nullptr;
  Ref<GameObject> samset;
  Ref<GameObject> portal;
  bool sended = false;

  // Opens the portal and plays the thunder.
  void P();

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace nr
