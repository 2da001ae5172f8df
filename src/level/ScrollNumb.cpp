/*
 * Colours icon i bright when `numb` exceeds i: 2 lights the first two, 0 none.
 */
#include "level/ScrollNumb.h"

#include "platform/ui/Image.h"

namespace nr {

void ScrollNumb::ShowStar(int numb) {
  const Ref<Image>* icons[] = {&scroll1, &scroll2, &scroll3};
  for (int i = 0; i < 3; ++i)
    if (Image* icon = icons[i]->get()) icon->color = numb > i ? colorBright : colorGray;
}

}  // namespace nr
