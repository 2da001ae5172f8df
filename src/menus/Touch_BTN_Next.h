#pragma once
// The sprite button that goes on to the scene named by `nextLevel`.
#include <string>

#include "menus/Touch_BTN_Back.h"

namespace nr {

class Touch_BTN_Next : public Touch_BTN_Back {
  NR_COMPONENT(Touch_BTN_Next, Touch_BTN_Back)

 public:
  static void Reflect(TypeBuilder<Touch_BTN_Next>& t);

  std::string nextLevel;

 protected:
  void Act() override { LoadScene(nextLevel); }
};

}  // namespace nr
