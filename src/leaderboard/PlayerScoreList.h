#pragma once
// Draws the ScoreManager's table as rows under this object: when the table changes, every row is
// removed and one row per name is made from the row template (a list row with child texts
// "Username" and "Kills"; keep the template outside this object, inactive). "Kills" shows the
// name's "kills" value as a level time. Row i sits rowSpacing canvas units below row 0.
#include "platform/core/Component.h"

namespace nr {

class ScoreManager;

class PlayerScoreList : public Component {
  NR_COMPONENT(PlayerScoreList, Component)

 public:
  static void Reflect(TypeBuilder<PlayerScoreList>& t);

  Ref<GameObject> playerScoreEntryPrefab;
  Ref<ScoreManager> scoreManager;
  int lastChangeCounter = 0;
  float rowSpacing = 48;

  void Start() override;
  void Update() override;

 private:
  bool reportedMissing_ = false;
};

}  // namespace nr
