#pragma once
// A sprite button that clicks when pressed and, tapped, moves the board `bang` to `Vec3` (a page of
// a board sliding into view, or out of it).
#include "menus/SpriteButton.h"

namespace nr {

class AudioSource;

class NextPageButton : public SpriteButton {
  NR_COMPONENT(NextPageButton, SpriteButton)

 public:
  static void Reflect(TypeBuilder<NextPageButton>& t) {
    t.Field("bang", &NextPageButton::bang).Field("Vec3", &NextPageButton::Vec3).Field("click", &NextPageButton::click);
  }

  Ref<GameObject> bang;
  ::nr::Vec3 Vec3{};
  Ref<AudioSource> click;

 protected:
  AudioSource* pressSound() const override { return click.get(); }
  void Act() override;
};

}  // namespace nr
