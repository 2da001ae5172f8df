#pragma once
// The sprite button that starts the running scene again, by its build index.
#include "menus/TouchSpriteButton.h"

namespace nr {

class Touch_BTN_Restart : public TouchSpriteButton {
  NR_COMPONENT(Touch_BTN_Restart, TouchSpriteButton)

 public:
  static void Reflect(TypeBuilder<Touch_BTN_Restart>& t);

  Ref<AudioSource> ClickSound;

 protected:
  AudioSource* pressSound() const override { return ClickSound.get(); }
  void Act() override;
};

}  // namespace nr
