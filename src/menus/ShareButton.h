#pragma once
// What the two share buttons do: at the end of the frame the game's picture (the scene through its
// main camera, with its UI) is saved as a PNG in the player's pictures folder, or in `folder` when
// that is set, named after the moment it was taken ("NightRaven-20260101-120000.png"). Where it went
// is logged and written into `savedText` when the scene gives one; a failure says why there too.
#include <string>

#include "menus/SpriteButton.h"
#include "platform/core/Routine.h"

namespace nr {

class Text;

class ShareButton : public SpriteButton {
  NR_COMPONENT(ShareButton, SpriteButton)

 public:
  static void Reflect(TypeBuilder<ShareButton>& t);

  Ref<AudioSource> ClickSound;
  std::string folder;  // empty: the user's pictures folder
  Ref<Text> savedText;

  // The file saved last (empty until one was).
  const std::string& lastSaved() const { return lastSaved_; }

 protected:
  ShareButton() = default;
  AudioSource* pressSound() const override { return ClickSound.get(); }
  void Act() override { StartCoroutine(SaveScreenshot()); }

 private:
  Routine SaveScreenshot();
  std::string lastSaved_;
};

}  // namespace nr
