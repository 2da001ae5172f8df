#pragma once
// The common part of the menus' sprite buttons, which the touch dispatcher drives with
// "OnPress_IE" and "OnRelease_IE" (a press and its release over the same object): the sprite is
// tinted `ColorON` while pressed and `ColorOFF` after; a release acts only after a press
// (`Released`), and only once per press.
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
  void OnRelease_IE();

 protected:
  // Whether this press arms the button (default: always).
  virtual bool Pressed() { return true; }
  virtual void Released() {}
};

}  // namespace nr
