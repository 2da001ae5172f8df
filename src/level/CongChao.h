#pragma once
// A finish gate. The first time the hero walks into it, it tells the hero which way the level ends
// by a message with the gate as the argument ("CongFinish", "CongBai1", or "CongPortal", which also
// shows the gate's portal) and rings the gate sound. It fires once.
#include "platform/core/Component.h"

namespace nr {

class AudioSource;

// The kinds of finish gate; the number is the hub's finish kind.
enum class kieucong { baibth = 0, bai1 = 1, portal = 2 };

class CongChao : public Component {
  NR_COMPONENT(CongChao, Component)

 public:
  static void Reflect(TypeBuilder<CongChao>& t);

  Ref<AudioSource> AudioFinish;
  kieucong kieu = kieucong::baibth;
  Ref<GameObject> portal;
  bool sended = false;

  // The message the hero receives for a gate kind.
  static const char* MessageFor(kieucong k);

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace nr
