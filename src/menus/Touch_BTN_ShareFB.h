#pragma once
// A share button: saves a screenshot of the game for the player (see ShareButton).
#include "menus/ShareButton.h"

namespace nr {

class Touch_BTN_ShareFB : public ShareButton {
  NR_COMPONENT(Touch_BTN_ShareFB, ShareButton)

 public:
  static void Reflect(TypeBuilder<Touch_BTN_ShareFB>&) {}
};

}  // namespace nr
