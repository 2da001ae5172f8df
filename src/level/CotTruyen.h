#pragma once
// The opening story's controller. At start it makes sure a disguise is chosen and owned (the
// tree stump, for a player who came here before the main menu ever ran), reads the language and,
// in Russian or German, gives every text of the scene (shown or not) the language's font and its
// line of the story. The animation's last event (and a skip) calls FinishStoryAnimation, which
// goes on to the main menu behind the loading panel, once. Its tune keeps quiet when the player has
// switched the music off.
#include "platform/core/Component.h"

namespace nr {

class AudioSource;
class Font;

class CotTruyen : public Component {
  NR_COMPONENT(CotTruyen, Component)

 public:
  static void Reflect(TypeBuilder<CotTruyen>& t);

  static constexpr const char* kNextScene = "Select";
  static constexpr const char* kDefaultDisguise = "bienhinh_goccay";

  int lang = 0;
  Font* myNewFont = nullptr;
  Ref<GameObject> loadingPanel;
  Ref<AudioSource> themeAudioSource;  // silent when the player turned the music off
  bool canSkip = false;

  void Start() override;
  void FinishStoryAnimation();

 private:
  bool leaving_ = false;
};

}  // namespace nr
