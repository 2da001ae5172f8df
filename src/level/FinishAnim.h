#pragma once
// The finish board's animated results: the board's animation events count the life, kill and
// collect lines up (UpdateLifeDisplay and friends), each rise ticking numberSound. The life line
// shows "n/3"; the kill and collect lines only tick. The texts live on 3D-text carriers taken at
// start.
#include "platform/core/Component.h"

namespace nr {

class AudioSource;
class MainEventsLog;
class TextMesh;

class FinishAnim : public Component {
  NR_COMPONENT(FinishAnim, Component)

 public:
  static void Reflect(TypeBuilder<FinishAnim>& t);

  Ref<MainEventsLog> mainEventLogScript;  // kept for the scene content; the board does not use it
  Ref<GameObject> LifeText, KillText, CollectText, CompletedText;
  Ref<TextMesh> lifet, killt, collectt, completet;
  int tg1 = 0, tg2 = 0, tg3 = 0;  // the highest number shown so far per line
  Ref<AudioSource> numberSound;

  void UpdateLifeDisplay(int newLife);
  void UpdateKillDisplay(int newLife);
  void UpdateCollectDisplay(int newLife);
  void LifeTextUpdate() {}
  void KillTextUpdate() {}
  void CollectTextUpdate() {}

  void Start() override;

 private:
  // Ticks and raises `mark` when `n` exceeds it.
  void Raise(int n, int& mark);
};

}  // namespace nr
