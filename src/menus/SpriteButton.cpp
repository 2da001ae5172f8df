#include "menus/SpriteButton.h"

#include "platform/render/SpriteRenderer.h"

namespace nr {

void SpriteButton::Reflect(TypeBuilder<SpriteButton>& t) {
  t.Field("ColorON", &SpriteButton::ColorON)
      .Field("ColorOFF", &SpriteButton::ColorOFF)
      .Field("ButtonEnabledSprite", &SpriteButton::ButtonEnabledSprite)
      .Field("tg", &SpriteButton::tg)
      .Method("OnPress_IE", &SpriteButton::OnPress_IE)
      .Method("OnRelease_IE", &SpriteButton::OnRelease_IE);
}

void SpriteButton::OnPress_IE() {
  if (SpriteRenderer* sprite = ButtonEnabledSprite.get()) sprite->color = ColorON;
  if (Pressed()) tg = true;
}

void SpriteButton::OnRelease_IE() {
  if (SpriteRenderer* sprite = ButtonEnabledSprite.get()) sprite->color = ColorOFF;
  if (!tg) return;
  tg = false;
  Released();
}

}  // namespace nr
