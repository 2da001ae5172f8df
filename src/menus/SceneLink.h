#pragma once
// A screen that leads on to another scene: `Continue` (a button) or, when `autoSeconds` is above 0,
// that much time loads `nextScene`. The opening story's stand-in uses it to go on to the main menu.
#include <string>

#include "platform/core/Component.h"

namespace nr {

class SceneLink : public Component {
  NR_COMPONENT(SceneLink, Component)

 public:
  static void Reflect(TypeBuilder<SceneLink>& t) {
    t.Field("nextScene", &SceneLink::nextScene)
        .Field("autoSeconds", &SceneLink::autoSeconds)
        .Field("loading", &SceneLink::loading)
        .Method("Continue", &SceneLink::Continue);
  }

  std::string nextScene = "Select";
  float autoSeconds = 0;
  Ref<GameObject> loading;

  void Start() override {
    if (autoSeconds > 0) Invoke("Continue", autoSeconds);
  }
  void Continue();

 private:
  bool leaving_ = false;
};

}  // namespace nr
