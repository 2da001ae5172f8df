#pragma once
// The ending story's controller. At start it reads the language and, in Russian or German, puts
// the dialogue into it (fonts stay as authored). The animation's events change the tune
// (ChangeTheme, ChangeTheme2); its two buttons go back to the main menu (BackToMain) or start the
// game over (ResetAllLevels: every numbered level locked again but the first, every scroll count
// cleared, "Boss1" locked; the wallet, the upgrades, the deaths and "Fin1" stay).
#include <string>

#include "platform/core/Component.h"

namespace nr {

class AudioClip;
class AudioSource;
class PrefStore;

class CotTruyenEnd : public Component {
  NR_COMPONENT(CotTruyenEnd, Component)

 public:
  static void Reflect(TypeBuilder<CotTruyenEnd>& t);

  static constexpr const char* kNextScene = "Select";
  static constexpr int kLevelsPerChapter = 15;

  int lang = 0;
  Ref<AudioSource> themeAudioSource;
  AudioClip* theme2 = nullptr;
  AudioClip* theme3 = nullptr;
  Ref<GameObject> loadingPanel;

  void Start() override;
  void ChangeTheme();
  void ChangeTheme2();
  void BackToMain();
  void ResetAllLevels();

  // The level keys the reset clears (without saving).
  static void ClearLevelKeys(PrefStore& store);

 private:
  void Play(AudioClip* clip);
  void Leave();
  bool leaving_ = false;
};

}  // namespace nr
