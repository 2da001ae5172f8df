#pragma once
// What every scene-loading or panel sprite button of the Touch_BTN_ family shares. The touch
// dispatcher (CameraTouchControl) presses it with "OnPress_IE": its sprite takes ColorON, its click
// sound plays and `tg` remembers the press. "OnRelease_IE" dims it to ColorOFF and, when it was
// pressed and the touch was let go over it (the dispatcher's "OnClick_IE" came first), it acts once.
// A touch that slid off the button releases it without a click: the press is dropped and nothing
// happens, so a player can still change his mind by sliding away.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class AudioSource;
class SpriteRenderer;

class TouchSpriteButton : public Component {
  NR_COMPONENT(TouchSpriteButton, Component)

 public:
  static void Reflect(TypeBuilder<TouchSpriteButton>& t);

  Color ColorON{0.62f, 0.62f, 0.62f, 1};
  Color ColorOFF{1, 1, 1, 1};
  Ref<SpriteRenderer> ButtonEnabledSprite;
  bool tg = false;

  void OnPress_IE(int touch);
  void OnClick_IE();
  void OnRelease_IE(int touch);

 protected:
  TouchSpriteButton() = default;
  // The sound played on a press (each button names its own field), or null.
  virtual AudioSource* pressSound() const { return nullptr; }
  virtual void Act() = 0;
  // Scene changes from a paused level run the game clock again first.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);

 private:
  void Tint(const Color& c);
  bool clicked_ = false;
};

}  // namespace nr
