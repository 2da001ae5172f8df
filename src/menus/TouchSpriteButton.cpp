/*
 * Gives touch buttons their press, click and release handling, ending in one Act per completed
 * tap. The press tints the sprite, plays the sound and sets `tg`; the click sets `clicked_`; the
 * release restores the colour and acts only if both were set. Unlike SpriteButton, each press
 * counts here, with no Arms check.
 */
#include "menus/TouchSpriteButton.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/render/SpriteRenderer.h"

namespace nr {

void TouchSpriteButton::Reflect(TypeBuilder<TouchSpriteButton>& t) {
  t.Field("ColorON", &TouchSpriteButton::ColorON)
      .Field("ColorOFF", &TouchSpriteButton::ColorOFF)
      .Field("ButtonEnabledSprite", &TouchSpriteButton::ButtonEnabledSprite)
      .Field("tg", &TouchSpriteButton::tg)
      .Method("OnPress_IE", &TouchSpriteButton::OnPress_IE)
      .Method("OnClick_IE", &TouchSpriteButton::OnClick_IE)
      .Method("OnRelease_IE", &TouchSpriteButton::OnRelease_IE);
}

void TouchSpriteButton::Tint(const Color& c) {
  if (SpriteRenderer* s = ButtonEnabledSprite.get()) s->color = c;
}

void TouchSpriteButton::OnPress_IE(int) {
  Tint(ColorON);
  if (AudioSource* sound = pressSound()) sound->Play();
  tg = true;
  // Clears a click left over from an earlier touch, so it cannot complete this one.
  clicked_ = false;
}

void TouchSpriteButton::OnClick_IE() { clicked_ = true; }

void TouchSpriteButton::OnRelease_IE(int) {
  Tint(ColorOFF);
  const bool act = tg && clicked_;  // without the click the touch slid off: the press is dropped
  // The flags are reset before Act, which may load another scene or send further messages.
  clicked_ = false;
  tg = false;
  if (act) Act();
}

void TouchSpriteButton::LoadScene(const std::string& name) {
  runtime().SetTimeScale(1);
  runtime().LoadScene(name);
}

void TouchSpriteButton::LoadScene(int buildIndex) {
  // Time scale returns to 1 before loading, so a paused level does not pass its pause on.
  runtime().SetTimeScale(1);
  runtime().LoadScene(buildIndex);
}

}  // namespace nr
