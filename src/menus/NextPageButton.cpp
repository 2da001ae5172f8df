#include "menus/NextPageButton.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"

namespace nr {

void NextPageButton::Reflect(TypeBuilder<NextPageButton>& t) {
  t.Field("bang", &NextPageButton::bang)
      .Field("Vec3", &NextPageButton::Vec3)
      .Field("click", &NextPageButton::click)
      .Field("ColorON", &NextPageButton::ColorON)
      .Field("ColorOFF", &NextPageButton::ColorOFF)
      .Field("ButtonEnabledSprite", &NextPageButton::ButtonEnabledSprite)
      .Field("tg", &NextPageButton::tg)
      .Method("OnPress_IE", &NextPageButton::OnPress_IE)
      .Method("OnRelease_IE", &NextPageButton::OnRelease_IE);
}

void NextPageButton::OnPress_IE() {
  if (SpriteRenderer* sprite = ButtonEnabledSprite.get()) sprite->color = ColorON;
  tg = true;
}

void NextPageButton::OnRelease_IE() {
  if (SpriteRenderer* sprite = ButtonEnabledSprite.get()) sprite->color = ColorOFF;
  if (!tg) return;
  tg = false;
  if (AudioSource* sound = click.get()) sound->Play();
  if (GameObject* board = bang.get()) board->transform().SetPosition(Vec3);
}

}  // namespace nr
