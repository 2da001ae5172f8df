#pragma once
// The sprite jump button: a press jumps the hero and lights the sprite, the release dims it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class NinjaMovementScript;
class SpriteRenderer;

class Touch_BTN_Jump : public Component {
  NR_COMPONENT(Touch_BTN_Jump, Component)

 public:
  static void Reflect(TypeBuilder<Touch_BTN_Jump>& t);

  Ref<NinjaMovementScript> NinjaMovScript;
  Color ColorON{0.62f, 0.62f, 0.62f, 1};
  Color ColorOFF{1, 1, 1, 1};
  Ref<SpriteRenderer> ButtonEnabledSprite;

  void OnPress_IE(int touch);
  void OnRelease_IE(int touch);
};

}  // namespace nr
