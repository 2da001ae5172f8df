#pragma once
// Shows the on-screen touch controls while the player uses touch and fades them out while a
// keyboard or a game pad is in use. Presentation only: the buttons stay active and touchable
// (a touch brings them back), and whatever game code does to them (moving, hiding) is untouched.
#include "platform/core/Component.h"

namespace nr {

class CanvasGroup;

class TouchControlsDisplay : public Component {
  NR_COMPONENT(TouchControlsDisplay, Component)

 public:
  float fadeSpeed = 6;      // alpha per second
  bool showAtStart = true;  // before any input, as on a phone

  static void Reflect(TypeBuilder<TouchControlsDisplay>& t) {
    t.Field("fadeSpeed", &TouchControlsDisplay::fadeSpeed).Field("showAtStart", &TouchControlsDisplay::showAtStart);
  }

  void Start() override;
  void Update() override;

 private:
  CanvasGroup* group_ = nullptr;
};

}  // namespace nr
