#pragma once
// The three-scroll display (the level board's chosen level): "ShowStar" with a count colours that
// many scroll icons bright and the others grey.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"

namespace nr {


class ScrollNumb : public Component {
  NR_COMPONENT(ScrollNumb, Component)

 public:
  static void Reflect(TypeBuilder<ScrollNumb>& t) {
    t.Field("scroll1", &ScrollNumb::scroll1)
        .Field("scroll2", &ScrollNumb::scroll2)
        .Field("scroll3", &ScrollNumb::scroll3)
        .Field("colorGray", &ScrollNumb::colorGray)
        .Field("colorBright", &ScrollNumb::colorBright)
        .Method("ShowStar", &ScrollNumb::ShowStar);
  }

  Ref<Image> scroll1, scroll2, scroll3;
  Color colorGray{0.35f, 0.35f, 0.4f, 1};
  Color colorBright{1, 1, 1, 1};

  void ShowStar(int numb);
};

}  // namespace nr
