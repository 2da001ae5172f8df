/*
 * Turns a level's stored value into a lock or star sprite and loads the level when the button
 * acts. Start settles `star` first, and both the sprite and Arms depend on it, so a value of 0
 * shows the lock and keeps the button from arming. A named button derives the value from that
 * level's own keys, while a plain one reads or creates its number's key.
 */
#include "menus/LevelSelectButton.h"

#include <algorithm>

#include "menus/SceneLoad.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/TextMesh.h"

namespace nr {

void LevelSelectButton::Reflect(TypeBuilder<LevelSelectButton>& t) {
  t.Field("show", &LevelSelectButton::show)
      .Field("click", &LevelSelectButton::click)
      .Field("level", &LevelSelectButton::level)
      .Field("LevelText", &LevelSelectButton::LevelText)
      .Field("starRenderer", &LevelSelectButton::starRenderer)
      .Field("star_0", &LevelSelectButton::star_0)
      .Field("star_1", &LevelSelectButton::star_1)
      .Field("star_2", &LevelSelectButton::star_2)
      .Field("star_3", &LevelSelectButton::star_3)
      .Field("lockSprite", &LevelSelectButton::lockSprite)
      .Field("levelName", &LevelSelectButton::levelName)
      .Field("levelKey", &LevelSelectButton::levelKey)
      .Field("star", &LevelSelectButton::star);
}

void LevelSelectButton::Start() {
  if (TextMesh* number = LevelText.get()) number->text = std::to_string(level);
  levelKey = std::to_string(level);
  PrefStore& store = runtime().prefs();
  if (!levelName.empty()) {
    star = NamedLevelValue();
    // The store is written and saved just when the number's key is missing or out of date.
    if (!store.HasKey(levelKey) || store.GetInt(levelKey) != star) {
      store.SetInt(levelKey, star);
      store.Save();
    }
  } else if (store.HasKey(levelKey)) {
    star = store.GetInt(levelKey);
  } else {
    star = levelKey == "1" ? 1 : 0;
    store.SetInt(levelKey, star);
    store.Save();
  }
  ShowStars(star);
}

int LevelSelectButton::NamedLevelValue() const {
  constexpr int kMaxScrolls = 3;
  const PrefStore& store = runtime().prefs();
  // As on the main board, the first level is open before its key is written.
  const int lock = store.GetInt(levelName, level == 1 ? 1 : 0);
  const bool open = lock == 1 && runtime().buildList().ByName(levelName).has_value();
  if (!open) return 0;
  // The added 1 keeps 0 free for locked. A record of 2 scrolls gives 3, which ShowStars maps to
  // star_2; a record of 7 is clamped to 3 and gives 4, star_3.
  return 1 + std::clamp(store.GetInt(levelName + "Scroll"), 0, kMaxScrolls);
}

void LevelSelectButton::ShowStars(int value) {
  Sprite* const bySprite[] = {lockSprite, star_0, star_1, star_2, star_3};
  SpriteRenderer* renderer = starRenderer.get();
  // A stored value outside 0 to 4 would index past the array, so the sprite is left as it is.
  if (renderer && value >= 0 && value <= 4) renderer->sprite = bySprite[value];
}

void LevelSelectButton::Act() { menu::LoadBehind(runtime(), show, levelName.empty() ? levelKey : levelName); }

void UnlockAll::Start() {
  PrefStore& store = runtime().prefs();
  // A named button that starts after this writes its real progress over the number's key, and a
  // button that has already started keeps the `star` it read.
  for (int i = 1; i <= kLevels; ++i) store.SetInt(std::to_string(i), kOpenWithOneStar);
  store.Save();
}

}  // namespace nr
