#pragma once
// A button of the numbered level board (sprite buttons, levels named "1" to "35"). Its key, the
// level's number, is 0 locked, 1 open without stars and 2 to 4 open with 1 to 3 stars; the button
// shows the lock or the stars, and a release after a press on an open level shows `show` and loads
// the level. `UnlockAll` (a developer component) opens all 35 with one star.
//
// A button may stand for a named level (`levelName`, e.g. "Truc3"): its number's key then follows
// that level's own progress at every start (0 while the level is locked or not built, else 1 + its
// best scroll count), and a tap loads the named level. So the board shows what the player has
// really done, and the quit prompt's "5" means the fifth level is open.
#include <string>

#include "menus/SpriteButton.h"

namespace nr {

class AudioSource;
class Sprite;
class SpriteRenderer;
class TextMesh;

class LevelSelectButton : public SpriteButton {
  NR_COMPONENT(LevelSelectButton, SpriteButton)

 public:
  static void Reflect(TypeBuilder<LevelSelectButton>& t);

  Ref<GameObject> show;
  Ref<AudioSource> click;
  int level = 1;
  Ref<TextMesh> LevelText;
  Ref<SpriteRenderer> starRenderer;
  Sprite* star_0 = nullptr;
  Sprite* star_1 = nullptr;
  Sprite* star_2 = nullptr;
  Sprite* star_3 = nullptr;
  Sprite* lockSprite = nullptr;
  std::string levelName;
  std::string levelKey;
  int star = 0;

  void Start() override;

 protected:
  AudioSource* pressSound() const override { return click.get(); }
  bool Arms() override { return star > 0; }
  void Act() override;

 private:
  void ShowStars(int value);
  // The key value a named level stands at now.
  int NamedLevelValue() const;
};

class UnlockAll : public Component {
  NR_COMPONENT(UnlockAll, Component)

 public:
  static void Reflect(TypeBuilder<UnlockAll>&) {}
  static constexpr int kLevels = 35;
  static constexpr int kOpenWithOneStar = 2;
  void Start() override;
};

}  // namespace nr
