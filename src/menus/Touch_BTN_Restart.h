#pragma once
// The sprite button that starts the running scene again, by its build index.
#include "menus/SpriteButton.h"

namespace nr {

class Touch_BTN_Restart : public SpriteButton {
  NR_COMPONENT(Touch_BTN_Restart, SpriteButton)

 public:
  static void Reflect(TypeBuilder<Touch_BTN_Restart>& t);

  Ref<AudioSource> ClickSound;

 protected:
  AudioSource* pressSound() const override { return ClickSound.get(); }
  void Act() override;
};

}  // namespace nr
