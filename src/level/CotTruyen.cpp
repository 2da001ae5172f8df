/*
 * Prepares the opening scene in Start and leaves it through FinishStoryAnimation. Start works in
 * order: stored disguise, music, language, then the texts. Only the last step depends on the
 * language, so the first two happen for everyone.
 */
#include "level/CotTruyen.h"

#include <vector>

#include "level/LevelTextTranslator.h"
#include "level/StoryTexts.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

namespace nr {

void CotTruyen::Reflect(TypeBuilder<CotTruyen>& t) {
  t.Field("lang", &CotTruyen::lang)
      .Field("myNewFont", &CotTruyen::myNewFont)
      .Field("loadingPanel", &CotTruyen::loadingPanel)
      .Field("themeAudioSource", &CotTruyen::themeAudioSource)
      .Field("canSkip", &CotTruyen::canSkip)
      .Method("FinishStoryAnimation", &CotTruyen::FinishStoryAnimation);
}

void CotTruyen::Start() {
  PrefStore& store = runtime().prefs();
  // A missing key means no disguise was ever chosen. An existing choice is left as it is, and
  // nothing is saved then.
  if (!store.HasKey("TransInUse")) {
    store.SetString("TransInUse", kDefaultDisguise);
    store.SetInt(kDefaultDisguise, 1);
    store.Save();
  }
  if (AudioSource* theme = themeAudioSource.get(); theme && !story::MusicOn(scene())) theme->Stop();
  lang = story::StoredLanguage(scene());
  // In other languages the texts keep their authored font and wording.
  if (lang != LevelTextTranslator::kRussian && lang != LevelTextTranslator::kGerman) return;
  myNewFont = runtime().resources().Get<Font>(lang == LevelTextTranslator::kRussian ? "Kashima" : "Neu");
  std::vector<Text*> texts;
  Text::CollectAll(scene(), texts);
  for (Text* text : texts) {
    // If the font was not found, the text keeps its own and is still translated.
    if (myNewFont) text->font = myNewFont;
    story::TranslateOpening(*text, lang);
  }
}

void CotTruyen::FinishStoryAnimation() {
  if (leaving_) return;  // the last event and a skip in the same moment load once
  leaving_ = true;
  // The panel is optional; the next scene loads without it.
  if (GameObject* panel = loadingPanel.get()) panel->SetActive(true);
  runtime().LoadScene(kNextScene);
}

}  // namespace nr
