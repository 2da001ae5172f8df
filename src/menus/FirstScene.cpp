/*
 * Prepares the opening screen in the stored language and leads on to the story or the menu. Start
 * records the scene's texts with their wording and sizes, then applies the translation, the volume
 * and the music. A later language change restores that record first, because ApplyLanguage
 * recognises texts by their English wording. The lists labels, labels2 and sizes share one index.
 */
#include "menus/FirstScene.h"

#include "menus/Language.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "progress/PrefDefaults.h"

namespace nr {

void FirstScene::Reflect(TypeBuilder<FirstScene>& t) {
  t.Field("labels", &FirstScene::labels)
      .Field("labels2", &FirstScene::labels2)
      .Field("sizes", &FirstScene::sizes)
      .Field("lang", &FirstScene::lang)
      .Field("myNewFont", &FirstScene::myNewFont)
      .Field("click", &FirstScene::click)
      .Field("themeMusic", &FirstScene::themeMusic)
      .Field("languageDropdown", &FirstScene::languageDropdown)
      .Field("t", &FirstScene::t)
      .Field("ok", &FirstScene::ok)
      .Method("OnDropDownChanged", &FirstScene::OnDropDownChanged)
      .Method("Play", &FirstScene::Play)
      .Method("SetOk", &FirstScene::SetOk);
}

void FirstScene::Start() {
  PrefStore& store = runtime().prefs();
  lang = prefs::CreateInt(store, "Language", lang::kEnglish);
  std::vector<Text*> texts;
  // Must come before ApplyLanguage, so that labels2 and sizes hold the untranslated state.
  Text::CollectAll(scene(), texts);
  labels.assign(texts.begin(), texts.end());
  labels2.clear();
  sizes.clear();
  for (Text* text : texts) {
    labels2.push_back(text->text);
    sizes.push_back(text->fontSize);
  }
  // Set quietly, since a notification reaching OnDropDownChanged would reload the scene when the
  // language is English.
  if (Dropdown* dropdown = languageDropdown.get()) dropdown->SetValueWithoutNotify(lang);
  ApplyLanguage();
  // This one key stands for all three sound defaults, which must exist before the volume and music
  // are read below.
  if (!store.HasKey("AudioValue")) {
    store.SetFloat("AudioValue", 1.0f);
    store.SetInt("MusicOn", 1);
    store.SetInt("Theme", 0);
    store.Save();
  }
  if (Audio* audio = runtime().GetService<Audio>()) audio->SetMasterVolume(store.GetFloat("AudioValue"));
  if (store.GetInt("MusicOn") == 1)
    if (AudioSource* music = themeMusic.get()) music->Play();
  t = runtime().Now();
  Invoke("SetOk", kOkDelay);
}

void FirstScene::ApplyLanguage() {
  if (lang == lang::kRussian) {
    myNewFont = runtime().resources().Get<Font>(lang::kRussianFont);
    for (const Ref<Text>& ref : labels) {
      Text* text = ref.get();
      if (!text) continue;
      if (myNewFont) text->font = myNewFont;
      if (text->text == "NIGHT RAVEN") {
        text->text = "НОЧНОЙ ВОРОН";
        // Added to the current size, so the title would grow with each choice of Russian if
        // OnDropDownChanged did not restore the size first.
        text->fontSize += kRussianTitleGrowth;
      } else if (text->text == "PLAY") {
        text->text = "Играть";
      }
    }
  } else if (lang == lang::kGerman) {
    for (const Ref<Text>& ref : labels)
      if (Text* text = ref.get(); text && text->text == "PLAY") text->text = "Spielen";
  }
}

void FirstScene::OnDropDownChanged(int option) {
  for (size_t i = 0; i < labels.size() && i < labels2.size(); ++i) {
    Text* text = labels[i].get();
    if (!text) continue;
    // Wording that IsOptionText accepts is kept, while the size is restored either way.
    if (!lang::IsOptionText(text->text)) text->text = labels2[i];
    if (i < sizes.size()) text->fontSize = sizes[i];
  }
  PrefStore& store = runtime().prefs();
  switch (option) {
    case lang::kEnglish:
      // Stored before the reload, because the new scene's Start reads its language from this key.
      store.SetInt("Language", lang::kEnglish);
      store.Save();
      runtime().LoadScene(scene().name());  // only a fresh scene has the authored fonts again
      return;
    case lang::kRussian:
      lang = lang::kRussian;
      break;
    case lang::kGerman:
      lang = lang::kGerman;
      myNewFont = runtime().resources().Get<Font>(lang::kGermanFont);
      break;
    default:
      return;
  }
  store.SetInt("Language", lang);
  store.Save();
  ApplyLanguage();
}

void FirstScene::Play() {
  if (AudioSource* sound = click.get()) sound->Play();
  PrefStore& store = runtime().prefs();
  // Only the key's presence counts, not its value: the 0 written below is enough to send later
  // presses straight to the menu.
  if (store.HasKey("CotTruyen")) {
    runtime().LoadScene(kMenuScene);
    return;
  }
  store.SetInt("CotTruyen", 0);
  store.Save();
  runtime().LoadScene(kStoryScene);
}

}  // namespace nr
