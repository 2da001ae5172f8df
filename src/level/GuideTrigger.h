#pragma once
// A lesson: the first time the hero walks into its trigger, the game freezes (time scale 0), the
// lesson's objects (`ShowObj`) and the control it teaches (`mainBtn`) show and the pause button
// hides. The lesson cannot be closed for `timeFreeze` real seconds; after that Resume (its close
// button, or Enter or the jump key) hides `HideObj`, brings the pause button back, runs the game
// again and remembers the lesson under the key `G` (0 not seen, 1 seen), so that it never freezes
// the game again. A lesson already seen shows its control at once. Nothing but its close runs the
// game again while it is up (not the pause panel's resume either).
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace nr {

class GuideTrigger : public Component {
  NR_COMPONENT(GuideTrigger, Component)

 public:
  static void Reflect(TypeBuilder<GuideTrigger>& t);

  std::string G;
  std::vector<Ref<GameObject>> ShowObj;
  std::vector<Ref<GameObject>> HideObj;
  Ref<GameObject> pauseButton;
  Ref<GameObject> mainBtn;
  float timeFreeze = 2;
  bool action = false, imdone = false, canresume = false;
  float timeToResume = 0;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void Resume();

  // The lesson is on screen and the game is frozen for it.
  bool running() const { return action && !imdone; }

 private:
  float RealTime() const;
};

}  // namespace nr
