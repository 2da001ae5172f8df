/*
 * Sets up the ending's music and texts in Start, then waits for animation events and the two
 * buttons. Both theme events go through Play, and both buttons go through Leave, where leaving_ is
 * set. Whichever button comes first wins, and the other then does nothing.
 */
#include "level/CotTruyenEnd.h"

#include <vector>

#include "level/StoryTexts.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"

namespace nr {

void CotTruyenEnd::Reflect(TypeBuilder<CotTruyenEnd>& t) {
  t.Field("lang", &CotTruyenEnd::lang)
      .Field("themeAudioSource", &CotTruyenEnd::themeAudioSource)
      .Field("theme2", &CotTruyenEnd::theme2)
      .Field("theme3", &CotTruyenEnd::theme3)
      .Field("loadingPanel", &CotTruyenEnd::loadingPanel)
      .Method("ChangeTheme", &CotTruyenEnd::ChangeTheme)
      .Method("ChangeTheme2", &CotTruyenEnd::ChangeTheme2)
      .Method("BackToMain", &CotTruyenEnd::BackToMain)
      .Method("ResetAllLevels", &CotTruyenEnd::ResetAllLevels);
}

void CotTruyenEnd::Start() {
  if (AudioSource* theme = themeAudioSource.get(); theme && !story::MusicOn(scene())) theme->Stop();
  lang = story::StoredLanguage(scene());
  std::vector<Text*> texts;
  Text::CollectAll(scene(), texts);
  // Called for every language, with no test here; the choice is left to TranslateEnding.
  for (Text* text : texts) story::TranslateEnding(*text, lang);
}

void CotTruyenEnd::Play(AudioClip* clip) {
  AudioSource* source = themeAudioSource.get();
  // The music setting is asked again at each change, so a theme event cannot start a tune for a
  // player who has music off. The old clip then stays in place too.
  if (!source || !clip || !story::MusicOn(scene())) return;
  source->clip = clip;
  source->Play();
}

void CotTruyenEnd::ChangeTheme() { Play(theme2); }
void CotTruyenEnd::ChangeTheme2() { Play(theme3); }

// Covers 3 chapters of 15 levels: 44 level keys and 45 scroll keys are set to 0, and "Boss1" as
// well.
void CotTruyenEnd::ClearLevelKeys(PrefStore& store) {
  for (int n = 1; n <= kLevelsPerChapter; ++n) {
    const std::string num = std::to_string(n);
    for (const char* chapter : {"Truc", "Rung", "Nui"}) {
      const std::string level = chapter + num;
      // The first level's key is not touched, so it keeps its stored value, while its scroll count
      // is cleared like the others.
      if (level != "Truc1") store.SetInt(level, 0);
      store.SetInt(level + "Scroll", 0);
    }
  }
  store.SetInt("Boss1", 0);
}

void CotTruyenEnd::ResetAllLevels() {
  // Tested before the clearing, so a press after BackToMain wipes nothing.
  if (leaving_) return;
  PrefStore& store = runtime().prefs();
  ClearLevelKeys(store);
  // ClearLevelKeys does not save, so it is done here, before the scene changes.
  store.Save();
  Leave();
}

void CotTruyenEnd::BackToMain() {
  if (!leaving_) Leave();
}

void CotTruyenEnd::Leave() {
  leaving_ = true;
  if (GameObject* panel = loadingPanel.get()) panel->SetActive(true);
  runtime().LoadScene(kNextScene);
}

}  // namespace nr
