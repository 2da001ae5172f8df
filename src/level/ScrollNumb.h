#pragma once
// The three scroll icons of a level button: "ShowStar" with the level's best scroll count lights
// that many icons (at most three) and greys the rest.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class Image;

class ScrollNumb : public Component {
  NR_COMPONENT(ScrollNumb, Component)

 public:
  static void Reflect(TypeBuilder<ScrollNumb>& t);
  Ref<Image> scroll1, scroll2, scroll3;
  Color colorGray{0.4f, 0.4f, 0.4f, 1}, colorBright{1, 1, 1, 1};
  void ShowStar(int numb);
};

}  // namespace nr
