#pragma once
// The sprite button that lets the level hub know the pause is over (its `pausing` and `AdShow`
// flags go down); the pause panel's own widgets do the rest.
#include "menus/SpriteButton.h"

namespace nr {

class MainEventsLog;

class Touch_BTN_Resume : public SpriteButton {
  NR_COMPONENT(Touch_BTN_Resume, SpriteButton)

 public:
  static void Reflect(TypeBuilder<Touch_BTN_Resume>& t);

  Ref<AudioSource> ClickSound;
  Ref<MainEventsLog> mainScript;

 protected:
  AudioSource* pressSound() const override { return ClickSound.get(); }
  void Act() override;
};

}  // namespace nr
