#pragma once
// The common part of the menus' sprite buttons, which the touch dispatcher (CameraTouchControl)
// drives with "OnPress_IE", and "OnClick_IE" then "OnRelease_IE" when the finger lifts over the
// object: the sprite is tinted `ColorON` while pressed and `ColorOFF` after; a release acts only
// after a press (`Released`), only once per press, and only when it is a click: a finger that slid
// off the button before lifting releases it without one, and nothing happens.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class SpriteRenderer;

class SpriteButton : public Component {
  NR_COMPONENT(SpriteButton, Component)

 public:
  static void Reflect(TypeBuilder<SpriteButton>& t);

  Color ColorON{0.7f, 0.7f, 0.7f, 1};
  Color ColorOFF{1, 1, 1, 1};
  Ref<SpriteRenderer> ButtonEnabledSprite;
  bool tg = false;

  void OnPress_IE();
  void OnClick_IE() { clicked_ = true; }
  void OnRelease_IE();

 protected:
  // Whether this press arms the button (default: always).
  virtual bool Pressed() { return true; }
  virtual void Released() {}

 private:
  bool clicked_ = false;
};

}  // namespace nr
