#include "level/ScrollNumb.h"

#include "platform/ui/Image.h"

namespace nr {

void ScrollNumb::Reflect(TypeBuilder<ScrollNumb>& t) {
  t.Field("scroll1", &ScrollNumb::scroll1)
      .Field("scroll2", &ScrollNumb::scroll2)
      .Field("scroll3", &ScrollNumb::scroll3)
      .Field("colorGray", &ScrollNumb::colorGray)
      .Field("colorBright", &ScrollNumb::colorBright)
      .Method("ShowStar", &ScrollNumb::ShowStar);
}

void ScrollNumb::ShowStar(int numb) {
  const Ref<Image>* icons[] = {&scroll1, &scroll2, &scroll3};
  for (int i = 0; i < 3; ++i)
    if (Image* icon = icons[i]->get()) icon->color = numb > i ? colorBright : colorGray;
}

}  // namespace nr
