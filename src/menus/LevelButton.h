#pragma once
// One level's button on the level board, named after the level. At start it creates the level's
// lock and scroll keys when missing ("Truc1" open, every other level locked) and shows its lock.
// A level counts as playable when its key is 1, no chapter requirement holds it back, and its scene
// is in the build (levels not built yet stay locked). The first tap on a playable level selects it
// (glow, Play and leaderboard buttons, its scrolls); the second tap plays it. A locked level
// plays the refusal sound and clears the choice.
#include <string>

#include "platform/core/Component.h"

namespace nr {

class mainlv;

class LevelButton : public Component {
  NR_COMPONENT(LevelButton, Component)

 public:
  static void Reflect(TypeBuilder<LevelButton>& t);

  static constexpr const char* kFirstLevel = "Truc1";

  Ref<GameObject> playButton, BoardButton;
  Ref<GameObject> quangSang;
  Ref<GameObject> iconLock;
  Ref<GameObject> mainScript;
  std::string lvname;
  std::string s;
  bool canPlay = false;
  int lvValue = 0;
  int lvScroll = 0;
  int clickNum = 1;
  bool Checked = false;
  Ref<mainlv> mailS;

  void Start() override;
  void OnEnable() override { DeSellect(); }
  void DeSellect();
  void CheckFirstLevel();
  void Sellect();

 private:
  void ShowLock(bool shown);
  void SelectFirst(bool withBoard);
  void PlaySelected();
  void SoundToMenu(const char* sound);
};

}  // namespace nr
