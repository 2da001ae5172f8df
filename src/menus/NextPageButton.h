#pragma once
// A sprite button (driven by the touch dispatcher's "OnPress_IE" and "OnRelease_IE"): it tints its
// sprite while pressed and, released after a press, plays `click` and moves the board `bang` to
// `Vec3`.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class AudioSource;
class SpriteRenderer;

class NextPageButton : public Component {
  NR_COMPONENT(NextPageButton, Component)

 public:
  static void Reflect(TypeBuilder<NextPageButton>& t);

  Ref<GameObject> bang;
  ::nr::Vec3 Vec3{};
  Ref<AudioSource> click;
  Color ColorON{0.7f, 0.7f, 0.7f, 1};
  Color ColorOFF{1, 1, 1, 1};
  Ref<SpriteRenderer> ButtonEnabledSprite;
  bool tg = false;

  void OnPress_IE();
  void OnRelease_IE();
};

}  // namespace nr
