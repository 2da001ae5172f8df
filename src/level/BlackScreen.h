#pragma once
// The full-screen black fader's own relay for its animation events: okmen and okmenlv1 end the level's
// opening fade through the level hub (found by the tag "MainEventLog" at each call), and FadeAlpha
// lets the fade clip set the fader's transparency. It keeps no state.
#include "platform/core/Component.h"

namespace nr {

class BlackScreen : public Component {
  NR_COMPONENT(BlackScreen, Component)

 public:
  static void Reflect(TypeBuilder<BlackScreen>& t);

  void okmen();
  void okmenlv1(int i);
  // Sets the alpha of the fader's image (0 clear, 1 black).
  void FadeAlpha(float alpha);
};

}  // namespace nr
