#include "menus/SceneLink.h"

#include "menus/SceneLoad.h"

namespace nr {

void SceneLink::Continue() {
  if (leaving_) return;  // a click and the timer in the same moment load once
  leaving_ = true;
  CancelInvoke("Continue");
  menu::LoadBehind(runtime(), loading, nextScene);
}

}  // namespace nr
