/*
 * Passes a press and a release straight on to the hero as jump press and jump release, and tints
 * the sprite to match.
 */
#include "menus/Touch_BTN_Jump.h"

#include "platform/render/SpriteRenderer.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void Touch_BTN_Jump::Reflect(TypeBuilder<Touch_BTN_Jump>& t) {
  t.Field("NinjaMovScript", &Touch_BTN_Jump::NinjaMovScript)
      .Field("ColorON", &Touch_BTN_Jump::ColorON)
      .Field("ColorOFF", &Touch_BTN_Jump::ColorOFF)
      .Field("ButtonEnabledSprite", &Touch_BTN_Jump::ButtonEnabledSprite)
      .Method("OnPress_IE", &Touch_BTN_Jump::OnPress_IE)
      .Method("OnRelease_IE", &Touch_BTN_Jump::OnRelease_IE);
}

// The touch number is ignored, so any finger's press counts. The sprite may be missing, but the
// hero reference is used untested and must be set.
void Touch_BTN_Jump::OnPress_IE(int) {
  NinjaMovScript->Button_Jump_press();
  if (SpriteRenderer* s = ButtonEnabledSprite.get()) s->color = ColorON;
}

void Touch_BTN_Jump::OnRelease_IE(int) {
  NinjaMovScript->Button_Jump_release();
  if (SpriteRenderer* s = ButtonEnabledSprite.get()) s->color = ColorOFF;
}

}  // namespace nr
