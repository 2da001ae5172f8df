#pragma once
// The level board's Play button and its leaderboard button (one component on each). It remembers
// the level chosen last, shows its scrolls, deselects the previous choice, and either loads the
// level behind the loading screen (`Loadding` on the Play button) or opens the leaderboard panel
// for it (`Loadding` on the leaderboard button), sending that panel "LevelSellected" with the name.
#include <string>

#include "platform/core/Component.h"

namespace nr {

class PlayButton : public Component {
  NR_COMPONENT(PlayButton, Component)

 public:
  static void Reflect(TypeBuilder<PlayButton>& t);

  Ref<GameObject> ScrollX3;
  Ref<GameObject> Loadding;
  Ref<GameObject> preTrans;
  std::string lvname;

  void LevelSellected(GameObject* t);
  void LevelNotUnlock();
  void PlayLevelSellected();
  void BoardLevelSellected();
  void BoardLevelSellected2();
};

}  // namespace nr
