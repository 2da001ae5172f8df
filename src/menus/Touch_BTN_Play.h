#pragma once
// The sprite button that opens the main menu's level board; it clicks when pressed.
#include "menus/Touch_BTN_Back.h"

namespace nr {

class Touch_BTN_Play : public SpriteButton {
  NR_COMPONENT(Touch_BTN_Play, SpriteButton)

 public:
  static void Reflect(TypeBuilder<Touch_BTN_Play>& t);

  Ref<AudioSource> click;

 protected:
  AudioSource* pressSound() const override { return click.get(); }
  void Act() override { LoadScene(Touch_BTN_Back::kLevelSelect); }
};

}  // namespace nr
