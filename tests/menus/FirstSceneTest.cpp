// The first-start scene: the defaults of a fresh install, Play sending a new player to the opening
// story and a returning one to the main menu, and the two languages' passes with the drop-down.
#include "MenuFixture.h"
#include "menus/FirstScene.h"
#include "platform/ui/Font.h"

namespace nr::test {
namespace {

// Opens the first-start scene on preferences set by the test, then reads back the preferences, the
// texts and the next scene. Stored values have to be in place before Open(), since the scene
// applies them as it starts. German and Russian rewrite the texts of the running scene, while
// English reloads it, so the accessors look their objects up at every call instead of keeping
// pointers.
class FirstSceneTest : public MenuFixture {
 protected:
  void Open() {
    LoadScene("FirstScene");
    Frames(1);
  }
  FirstScene* first() { return Get<FirstScene>("FirstScene"); }
  Text* title() { return Get<Text>("Canvas/GameTitle"); }
  Text* play() { return Get<Text>("Canvas/Play/Label"); }
};

TEST_F(FirstSceneTest, AFreshInstallGetsItsDefaultsAndPlayGoesToTheStoryOnlyTheFirstTime) {
  Open();
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(prefs().GetInt("Language", -1), 0);
  EXPECT_FLOAT_EQ(prefs().GetFloat("AudioValue"), 1.0f);
  EXPECT_EQ(prefs().GetInt("MusicOn"), 1);
  EXPECT_EQ(prefs().GetInt("Theme", -1), 0);
  EXPECT_EQ(Count("sound", "source", "FirstScene/Theme"), 1u);
  EXPECT_EQ(title()->text, "NIGHT RAVEN");
  EXPECT_FALSE(prefs().HasKey("CotTruyen"));

  Click("Canvas/Play");
  // Play stores 0, so the key's presence is what marks a returning player; the value alone would
  // look like a missing key read with a fallback of 0.
  EXPECT_TRUE(prefs().HasKey("CotTruyen"));
  EXPECT_EQ(prefs().GetInt("CotTruyen", -1), 0);
  EXPECT_EQ(SceneAfterFrame(), "cot1");

  // The preferences are kept between the two visits, so this time the key is found.
  Open();
  Click("Canvas/Play");
  EXPECT_EQ(SceneAfterFrame(), "Select");
}

TEST_F(FirstSceneTest, AStoredVolumeAndASilencedThemeAreKept) {
  prefs().SetFloat("AudioValue", 0.25f);
  prefs().SetInt("MusicOn", 0);
  Open();
  EXPECT_FLOAT_EQ(prefs().GetFloat("AudioValue"), 0.25f);
  EXPECT_EQ(Count("sound", "source", "FirstScene/Theme"), 0u);
}

TEST_F(FirstSceneTest, RussianGivesEveryTextTheRussianFontAndTranslatesTitleAndPlay) {
  prefs().SetInt("Language", 1);
  Open();
  EXPECT_EQ(title()->text, "НОЧНОЙ ВОРОН");
  EXPECT_EQ(title()->fontSize, 84 + FirstScene::kRussianTitleGrowth);
  EXPECT_EQ(play()->text, "Играть");
  // The font is checked on every label in the list, including those whose text is not translated.
  for (const Ref<Text>& t : first()->labels) EXPECT_EQ(t->font->name, "Kashima") << t->text;
}

TEST_F(FirstSceneTest, GermanTranslatesPlayAndKeepsTheTitleAndFonts) {
  prefs().SetInt("Language", 2);
  Open();
  EXPECT_EQ(title()->text, "NIGHT RAVEN");
  EXPECT_EQ(play()->text, "Spielen");
  EXPECT_EQ(play()->font->name, "Sickamore");
}

TEST_F(FirstSceneTest, TheDropDownSwitchesLanguagesFromTheAuthoredTextsAndEnglishReloads) {
  Open();
  first()->OnDropDownChanged(1);
  EXPECT_EQ(prefs().GetInt("Language"), 1);
  EXPECT_EQ(title()->text, "НОЧНОЙ ВОРОН");
  // German has no title of its own, so coming from Russian the title must return to the authored
  // text and not stay Russian.
  first()->OnDropDownChanged(2);
  EXPECT_EQ(play()->text, "Spielen");
  EXPECT_EQ(title()->text, "NIGHT RAVEN");
  // Back and forth the title does not keep growing.
  first()->OnDropDownChanged(1);
  // The growth is added to the authored 84, not to the current size, so a second switch to Russian
  // does not add it twice.
  EXPECT_EQ(title()->fontSize, 84 + FirstScene::kRussianTitleGrowth);
  EXPECT_EQ(Get<Text>("Canvas/Language/Caption")->text, "English") << "the option texts are left alone";

  first()->OnDropDownChanged(0);
  EXPECT_EQ(prefs().GetInt("Language"), 0);
  // The reload does not happen inside the call: the scene has still been loaded once here, and the
  // second load shows after a frame.
  EXPECT_EQ(Count("scene", "name", "FirstScene"), 1u);
  Frames(1);
  EXPECT_EQ(Count("scene", "name", "FirstScene"), 2u) << "English reloads the scene";
  EXPECT_EQ(title()->text, "NIGHT RAVEN");
  EXPECT_EQ(play()->font->name, "Sickamore");
}

}  // namespace
}  // namespace nr::test
