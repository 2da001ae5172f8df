#pragma once
// The sprite button that leaves for the main menu's level board.
#include <string>

#include "menus/SpriteButton.h"

namespace nr {

class MainEventsLog;

class Touch_BTN_Back : public SpriteButton {
  NR_COMPONENT(Touch_BTN_Back, SpriteButton)

 public:
  // "LevelSelect", the level board, is the main menu scene.
  static constexpr const char* kLevelSelect = "Select";

  static void Reflect(TypeBuilder<Touch_BTN_Back>& t);

  Ref<AudioSource> ClickSound;
  Ref<MainEventsLog> mainEventScript;

 protected:
  AudioSource* pressSound() const override { return ClickSound.get(); }
  void Act() override { LoadScene(kLevelSelect); }
};

}  // namespace nr
