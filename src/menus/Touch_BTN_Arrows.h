#pragma once
// One sprite for both run directions: a press right of the button's centre runs the hero right,
// left of it left, and while the finger stays down it can slide across the centre to turn round
// without lifting (the dispatcher's DragPos for that finger's touch number). Only the finger that
// pressed it lets it go: another finger lifted over the button (one that was pressing the jump
// button, say) leaves the run alone. The release lets go of whichever direction is held, wherever
// the finger is by then.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class NinjaMovementScript;
class SpriteRenderer;

class Touch_BTN_Arrows : public Component {
  NR_COMPONENT(Touch_BTN_Arrows, Component)

 public:
  static void Reflect(TypeBuilder<Touch_BTN_Arrows>& t);

  Ref<NinjaMovementScript> NinjaMovScript;
  Color ColorON{0.62f, 0.62f, 0.62f, 1};
  Color ColorOFF{1, 1, 1, 1};
  Ref<SpriteRenderer> ButtonLeft_EnableSprite;
  Ref<SpriteRenderer> ButtonRight_EnableSprite;
  bool IsPressed = false, RightSide = false, LeftSide = false;
  int StoredTouchID = 0;

  void Start() override;
  void Update() override;
  void OnPress_IE(int touch);
  void OnRelease_IE(int touch);

 private:
  // The finger crossed the centre: the other direction takes over.
  void Turn(bool toRight);
  static void Tint(const Ref<SpriteRenderer>& sprite, const Color& c);
};

}  // namespace nr
