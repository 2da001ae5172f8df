/*
 * Turns one finger on the button into held run commands for the hero. OnPress_IE picks the side
 * and takes the finger, Update watches that finger's DragPos and calls Turn when it crosses the
 * centre, and OnRelease_IE ends the run. While a press is held, exactly one of RightSide and
 * LeftSide is true.
 */
#include "menus/Touch_BTN_Arrows.h"

#include "menus/CameraTouchControl.h"
#include "platform/render/SpriteRenderer.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void Touch_BTN_Arrows::Reflect(TypeBuilder<Touch_BTN_Arrows>& t) {
  t.Field("NinjaMovScript", &Touch_BTN_Arrows::NinjaMovScript)
      .Field("ColorON", &Touch_BTN_Arrows::ColorON)
      .Field("ColorOFF", &Touch_BTN_Arrows::ColorOFF)
      .Field("ButtonLeft_EnableSprite", &Touch_BTN_Arrows::ButtonLeft_EnableSprite)
      .Field("ButtonRight_EnableSprite", &Touch_BTN_Arrows::ButtonRight_EnableSprite)
      .Field("IsPressed", &Touch_BTN_Arrows::IsPressed)
      .Field("RightSide", &Touch_BTN_Arrows::RightSide)
      .Field("LeftSide", &Touch_BTN_Arrows::LeftSide)
      .Field("StoredTouchID", &Touch_BTN_Arrows::StoredTouchID)
      .Method("OnPress_IE", &Touch_BTN_Arrows::OnPress_IE)
      .Method("OnRelease_IE", &Touch_BTN_Arrows::OnRelease_IE);
}

void Touch_BTN_Arrows::Tint(const Ref<SpriteRenderer>& sprite, const Color& c) {
  if (SpriteRenderer* s = sprite.get()) s->color = c;
}

void Touch_BTN_Arrows::Start() { IsPressed = RightSide = LeftSide = false; }

void Touch_BTN_Arrows::OnPress_IE(int touch) {
  // Update later indexes DragPos by this number, so its range is checked before it is stored.
  if (touch < 0 || touch >= CameraTouchControl::kMaxTouches) return;
  if (IsPressed) return;  // a second finger on the button: the first keeps it
  IsPressed = true;
  StoredTouchID = touch;
  const float x = transform().position().x;
  // The centre itself counts as right: with the button at x 2, a hit at 2 or 3 runs right and one
  // at 1 runs left. A right run lights ButtonLeft_EnableSprite, here as in Turn and OnRelease_IE.
  if (x <= CameraTouchControl::inputHitPos[static_cast<size_t>(touch)].x) {
    Tint(ButtonLeft_EnableSprite, ColorON);
    RightSide = true;
    NinjaMovScript->Button_Right_press();
  } else {
    Tint(ButtonRight_EnableSprite, ColorON);
    LeftSide = true;
    NinjaMovScript->Button_Left_press();
  }
}

void Touch_BTN_Arrows::Update() {
  if (!IsPressed) return;
  const float x = transform().position().x;
  const float d = CameraTouchControl::DragPos[static_cast<size_t>(StoredTouchID)].x;
  // A finger exactly on the centre changes nothing; it has to pass it before the hero turns.
  if (RightSide && d < x) Turn(false);
  else if (!RightSide && x < d) Turn(true);
}

void Touch_BTN_Arrows::Turn(bool toRight) {
  RightSide = toRight;
  LeftSide = !toRight;
  Tint(ButtonRight_EnableSprite, toRight ? ColorOFF : ColorON);
  Tint(ButtonLeft_EnableSprite, toRight ? ColorON : ColorOFF);
  NinjaMovementScript& hero = *NinjaMovScript;
  // The old direction is released before the new one is pressed, so the hero is not told to hold
  // both.
  if (toRight) {
    hero.Button_Left_release();
    hero.Button_Right_press();
  } else {
    hero.Button_Right_release();
    hero.Button_Left_press();
  }
}

void Touch_BTN_Arrows::OnRelease_IE(int touch) {
  if (!IsPressed || touch != StoredTouchID) return;
  if (RightSide) {
    NinjaMovScript->Button_Right_release();
    Tint(ButtonLeft_EnableSprite, ColorOFF);
  }
  if (LeftSide) {
    NinjaMovScript->Button_Left_release();
    Tint(ButtonRight_EnableSprite, ColorOFF);
  }
  RightSide = LeftSide = IsPressed = false;
}

}  // namespace nr
