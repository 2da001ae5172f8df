/*
 * Turns the press, click and release messages into at most one Act per tap. Two flags carry the
 * state between them: `tg` says the press counted, `clicked_` says the finger lifted over the
 * button. Release needs both and clears both, so the click has to arrive before the release.
 */
#include "menus/SpriteButton.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/render/SpriteRenderer.h"

namespace nr {

void SpriteButton::Reflect(TypeBuilder<SpriteButton>& t) {
  t.Field("ColorON", &SpriteButton::ColorON)
      .Field("ColorOFF", &SpriteButton::ColorOFF)
      .Field("ButtonEnabledSprite", &SpriteButton::ButtonEnabledSprite)
      .Field("tg", &SpriteButton::tg)
      .Method("OnPress_IE", &SpriteButton::OnPress_IE)
      .Method("OnClick_IE", &SpriteButton::OnClick_IE)
      .Method("OnRelease_IE", &SpriteButton::OnRelease_IE)
      .Method("Click", &SpriteButton::Click);
}

void SpriteButton::Tint(const Color& c) {
  if (SpriteRenderer* s = ButtonEnabledSprite.get()) s->color = c;
}

void SpriteButton::OnPress_IE(int) {
  Tint(ColorON);
  if (AudioSource* sound = pressSound()) sound->Play();
  // Arms is asked at press time, after the tint and sound, so a refused press still gives
  // feedback.
  tg = Arms();
  clicked_ = false;
}

void SpriteButton::OnClick_IE() { clicked_ = true; }

void SpriteButton::OnRelease_IE(int) {
  Tint(ColorOFF);
  const bool act = tg && clicked_;  // without the click the touch slid off: the press is dropped
  // Both flags are cleared before Act runs, so a release sent from inside Act cannot trigger it
  // again.
  clicked_ = false;
  tg = false;
  if (act) Act();
}

void SpriteButton::Click() {
  OnPress_IE(0);
  OnClick_IE();
  OnRelease_IE(0);
}

void SpriteButton::LoadScene(const std::string& name) {
  // The time scale is set back to 1 first, or a scene loaded from a paused level would start
  // paused.
  runtime().SetTimeScale(1);
  runtime().LoadScene(name);
}

void SpriteButton::LoadScene(int buildIndex) {
  runtime().SetTimeScale(1);
  runtime().LoadScene(buildIndex);
}

}  // namespace nr
