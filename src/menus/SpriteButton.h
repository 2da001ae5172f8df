#pragma once
// The one base of every sprite button (the Touch_BTN_ family, the numbered level board, the quit and
// rating prompt, the page button). The touch dispatcher (CameraTouchControl) presses it with
// "OnPress_IE": the sprite takes `ColorON`, the button's click sound plays and, when the button lets
// this press count (`Arms`), `tg` remembers it. When the finger lifts over the button the dispatcher
// sends "OnClick_IE" and then "OnRelease_IE": the sprite takes `ColorOFF` and, if `tg` was set, the
// button acts once (`Act`). A touch that slid off the button, or that the system cancelled, gets
// "OnRelease_IE" alone: the press is dropped and nothing happens, so a player can change his mind by
// sliding away. A second release without a press does nothing.
//
// "Click" (the input script's `click`, or a UI event forwarded to the sprite) is a whole tap at once.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class AudioSource;
class SpriteRenderer;

class SpriteButton : public Component {
  NR_COMPONENT(SpriteButton, Component)

 public:
  static void Reflect(TypeBuilder<SpriteButton>& t);

  Color ColorON{0.62f, 0.62f, 0.62f, 1};
  Color ColorOFF{1, 1, 1, 1};
  Ref<SpriteRenderer> ButtonEnabledSprite;
  bool tg = false;

  void OnPress_IE(int touch);
  void OnClick_IE();
  void OnRelease_IE(int touch);
  void Click();

 protected:
  SpriteButton() = default;
  // The sound played on a press (each button names its own field), or null.
  virtual AudioSource* pressSound() const { return nullptr; }
  // Whether this press may lead to an action (a locked level's button says no).
  virtual bool Arms() { return true; }
  virtual void Act() = 0;
  // Scene changes from a paused level run the game clock again first.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);

 private:
  void Tint(const Color& c);
  bool clicked_ = false;
};

}  // namespace nr
