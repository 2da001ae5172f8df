#pragma once
// The skip control of a story scene: the skip button stays hidden for the first kShowDelay seconds
// (so that a tap meant to start the story does not skip it), then shows. FinishStoryAnimation (the
// button, or the animation's end) hides it again and goes on to the main menu behind the loading
// panel, once.
#include "platform/core/Component.h"

namespace nr {

class Routine;

class ScriptSkipAnim : public Component {
  NR_COMPONENT(ScriptSkipAnim, Component)

 public:
  static void Reflect(TypeBuilder<ScriptSkipAnim>& t);

  static constexpr float kShowDelay = 5;
  static constexpr const char* kNextScene = "Select";

  Ref<GameObject> SkipBtn;
  Ref<GameObject> loadingPanel;

  void Start() override;
  void FinishStoryAnimation();

 private:
  Routine ShowSkipLater();
  bool leaving_ = false;
};

}  // namespace nr
