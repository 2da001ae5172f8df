#pragma once
// The level board panel: the wallet, the choice controls (Play, leaderboard, the chosen level's
// scrolls), hidden until a level is chosen, and the background that tells how far the player has
// come (the bamboo grove until "Rung1" opens, then the forest, the mountains, the final level and
// the boss arena).
#include "platform/core/Component.h"

namespace nr {

class Text;

class LevelChoiseCanvas : public Component {
  NR_COMPONENT(LevelChoiseCanvas, Component)

 public:
  static void Reflect(TypeBuilder<LevelChoiseCanvas>& t);

  // The first board created (the main menu refreshes it after a rewarded video); empty again once
  // that board is gone.
  static Ref<LevelChoiseCanvas> lcc;

  Ref<Text> coinText, dmText;
  Ref<GameObject> playButton, Board, ScrollX3;
  Ref<GameObject> truc, rung, nui, fin, boss;
  int coin = 0, dm = 0;

  void Awake() override;
  void OnEnable() override { SetProperties(); }
  void SetProperties();
};

}  // namespace nr
