#pragma once
// The quit prompt of sprite buttons. `Quit` quits the game, except that once the numbered board's
// level "5" is open and the player has not answered the rating prompt, every third press (with the
// default "Tanxuat" of 1) shows the prompt board `bang` instead. The prompt's answers: `RateLater`
// quits, `RateNo` remembers the answer and quits, `RateOk` remembers it, opens the store page and
// quits.
#include <string>

#include "menus/SpriteButton.h"

namespace nr {

class Quit : public SpriteButton {
  NR_COMPONENT(Quit, SpriteButton)

 public:
  static void Reflect(TypeBuilder<Quit>& t) {
    t.Field("rate", &Quit::rate)
        .Field("rated", &Quit::rated)
        .Field("tx", &Quit::tx)
        .Field("bang", &Quit::bang)
        .Field("Vec3", &Quit::Vec3);
  }

  int rate = 0, rated = 0, tx = 1;
  Ref<GameObject> bang;
  ::nr::Vec3 Vec3{};

  void Start() override;

 protected:
  void Act() override;
};

class RateLater : public SpriteButton {
  NR_COMPONENT(RateLater, SpriteButton)

 public:
  static void Reflect(TypeBuilder<RateLater>&) {}

 protected:
  void Act() override;
};

class RateNo : public SpriteButton {
  NR_COMPONENT(RateNo, SpriteButton)

 public:
  static void Reflect(TypeBuilder<RateNo>&) {}

 protected:
  void Act() override;
};

class RateOk : public SpriteButton {
  NR_COMPONENT(RateOk, SpriteButton)

 public:
  static void Reflect(TypeBuilder<RateOk>& t) { t.Field("storePage", &RateOk::storePage); }

  // The page opened when the settings name none ("links.storePage").
  std::string storePage;

 protected:
  void Act() override;
};

}  // namespace nr
