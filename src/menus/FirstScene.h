#pragma once
// The first-start scene: the title, a language drop-down and Play. At start it puts its texts into
// the stored language (Russian also takes the font "Kashima" on every text), sets the master volume
// and starts the theme. Play sends a player who has never pressed it to the opening story "cot1"
// (and remembers that with "CotTruyen") and everybody else to the main menu "Select".
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace nr {

class AudioSource;
class Dropdown;
class Font;
class Text;

class FirstScene : public Component {
  NR_COMPONENT(FirstScene, Component)

 public:
  static void Reflect(TypeBuilder<FirstScene>& t);

  static constexpr const char* kStoryScene = "cot1";
  static constexpr const char* kMenuScene = "Select";
  static constexpr int kRussianTitleGrowth = 20;
  static constexpr float kOkDelay = 5;

  std::vector<Ref<Text>> labels;
  std::vector<std::string> labels2;
  // The authored sizes, put back before another language is applied (so the title does not keep
  // growing when the player goes back and forth between the languages).
  std::vector<int> sizes;
  int lang = 0;
  Font* myNewFont = nullptr;
  Ref<AudioSource> click;
  Ref<AudioSource> themeMusic;
  // The language drop-down; shows the stored language at start.
  Ref<Dropdown> languageDropdown;
  float t = 0;
  bool ok = false;

  void Start() override;
  void OnDropDownChanged(int option);
  void Play();
  void SetOk() { ok = true; }

 private:
  void ApplyLanguage();
};

}  // namespace nr
