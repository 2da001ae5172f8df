// The main menu in Russian and German: the translation table's rows with their size changes, the
// scene font swapped for the language's font, the switch labels, and the drop-down putting back the
// authored texts before another language.
#include "MenuFixture.h"
#include "menus/MainMenuTable.h"
#include "platform/ui/Font.h"

namespace nr::test {
namespace {

// Loads the main menu under a stored language and checks the text, font and size of chosen labels
// against their authored values. A size is built from up to three parts: the authored size, a cut
// made when the scene font is replaced, and the change given by the table's row. The expected
// values are written as such sums so that a failure points at the part that went wrong. Changing
// the language in a running menu follows other rules for fonts and sizes than loading it, and has
// its own test.
class MenuTranslationTest : public MenuFixture {
 protected:
  // The language goes in after Returning(), which stores 0 for English, and before the load, when
  // the menu translates itself.
  void OpenIn(int language) {
    Returning();
    prefs().SetInt("Language", language);
    OpenMenu();
  }
  Text* At(const std::string& path) { return Get<Text>(path); }
};

constexpr const char* kPlayLabel = "Canvas/LevelBoard/PlayButton/Label";           // "Play", 36, Sickamore
constexpr const char* kMusicLabel = "Canvas/Settings/Box/Music/Label";             // "Music : On", 28
constexpr const char* kGodModeLabel = "Canvas/Settings/Box/GodMode/Label";         // "God Mode : Off", 28
constexpr const char* kCostumeTitle = "Canvas/Shop1/Box/Title";                   // "COSTUME SHOP", set to 13
constexpr const char* kAboutHPLabel = "Canvas/Upgrade/Box/HP/About";               // contains "Increase Oruku's life"
constexpr const char* kBoardCoins = "Canvas/LevelBoard/Wallet/CoinText";           // a number, the default font

TEST_F(MenuTranslationTest, RussianTakesTheRussianRowsAndFontWithTheirSizes) {
  OpenIn(1);
  EXPECT_EQ(At(kPlayLabel)->text, "Играть");
  EXPECT_EQ(At(kPlayLabel)->font->name, "Kashima");
  EXPECT_EQ(At(kPlayLabel)->fontSize, 36 - mainlv::kSceneFontShrink);
  EXPECT_EQ(At(kMusicLabel)->text, "Музыка: вкл");
  // 28 as authored, 7 off for the replaced font and 2 off by the row: 19.
  EXPECT_EQ(At(kMusicLabel)->fontSize, 28 - 7 - 2);
  EXPECT_EQ(At(kGodModeLabel)->text, "Режим бог: выкл");
  EXPECT_EQ(At(kGodModeLabel)->fontSize, 28 - 7 - 2);
  EXPECT_EQ(At(kCostumeTitle)->text, "МАГАЗИН КОСТЮМОВ");
  // A row that sets a size overrides the font's cut as well: 13 stays 13.
  EXPECT_EQ(At(kCostumeTitle)->fontSize, 13) << "this row sets the size";
  EXPECT_EQ(At(kAboutHPLabel)->text, "Увеличивает жизни Оруку.\nДополнительно увеличивает длительность щита.")
      << "a containing row replaces the whole text";
  EXPECT_EQ(At(kBoardCoins)->font, nullptr) << "only the scene font is swapped";
}

TEST_F(MenuTranslationTest, GermanKeepsTheSizeOfTheMusicOffLabelAndTakesTheGermanFont) {
  Returning();
  prefs().SetInt("Language", 2);
  // Volume 0 makes the label start as "Music : Off". Its German row changes no size, so only the
  // font's 7 comes off and 21 remains, while the God Mode label also loses the row's 2 and ends at
  // 19.
  prefs().SetFloat("AudioValue", 0);
  prefs().SetInt("GodMode", 1);
  OpenMenu();
  EXPECT_EQ(At(kMusicLabel)->text, "Musik: Aus");
  EXPECT_EQ(At(kMusicLabel)->fontSize, 28 - 7);
  EXPECT_EQ(At(kGodModeLabel)->text, "Gott Modus: An");
  EXPECT_EQ(At(kGodModeLabel)->fontSize, 28 - 7 - 2);
  EXPECT_EQ(At(kPlayLabel)->text, "Spielen");
  EXPECT_EQ(At(kPlayLabel)->font->name, "Neu");
  EXPECT_EQ(TextAt("Canvas/Upgrade/Box/Tabs/HPTab/Label"), "MEDITATION") << "kept in German";
}

TEST_F(MenuTranslationTest, TheSwitchesSpeakTheLanguageWithoutChangingSizes) {
  OpenIn(1);
  // Read after loading, when the row's change is already in. Applying the row again on a click
  // would shrink the label a little more with every switch.
  const int size = At(kMusicLabel)->fontSize;
  Click("Canvas/LevelBoard/SettingsButton");
  Click("Canvas/Settings/Box/Music");
  EXPECT_EQ(At(kMusicLabel)->text, "Музыка: выкл");
  EXPECT_EQ(At(kMusicLabel)->fontSize, size);
}

TEST_F(MenuTranslationTest, SwitchingFromRussianToGermanStartsAgainFromTheEnglishTexts) {
  OpenIn(1);
  const int authoredPlay = 36;
  // Rows are found by their English text, so the Russian labels must be put back to English first;
  // "Играть" would match nothing.
  menu()->OnDropDownChanged(2);
  EXPECT_EQ(prefs().GetInt("Language"), 2);
  EXPECT_EQ(At(kPlayLabel)->text, "Spielen");
  // Sizes start again from the authored ones; the Russian font stays, so it is not shrunk again.
  EXPECT_EQ(At(kPlayLabel)->fontSize, authoredPlay);
  EXPECT_EQ(At(kPlayLabel)->font->name, "Kashima") << "a font given earlier stays";
  EXPECT_EQ(At(kMusicLabel)->text, "Musik: An");
  EXPECT_EQ(At(kMusicLabel)->fontSize, 28 - 2) << "the label shows the state again, once resized";
  EXPECT_EQ(TextAt("Canvas/Settings/Box/Language/Caption"), "Русский") << "the drop-down's options stay";

  // Going back to English reloads the scene, which also brings back the authored font that the
  // change to German had left replaced.
  menu()->OnDropDownChanged(0);
  EXPECT_EQ(SceneAfterFrame(), "Select");
  Frames(1);
  EXPECT_EQ(At(kPlayLabel)->text, "Play");
  EXPECT_EQ(At(kPlayLabel)->font->name, "Sickamore");
}

TEST_F(MenuTranslationTest, RowsMatchWholeTextsExceptTheContainingOnes) {
  struct Case {
    const char* text;
    const char* russian;  // null: no row
  };
  // Dots, letter case and a trailing space each make a different text, so the three loading forms
  // have rows of their own and "Play " has none. The last case is found by the sentence inside it,
  // whatever stands around it.
  for (const Case c : {Case{"Loading", "Загрузка"}, Case{"Loading...", "Загрузка..."}, Case{"loading...", "загрузка..."},
                       Case{"play", nullptr}, Case{"Play ", nullptr}, Case{"OK", "ОК"},
                       Case{"xx Most basic weapon of Oruku. yy", "Самое основное оружие Оруку.\nМодернизируя, увеличевает силу сюрикенов."}}) {
    const MainMenuRow* row = MainMenuTable::Find(c.text);
    if (!c.russian) {
      EXPECT_EQ(row, nullptr) << c.text;
      continue;
    }
    ASSERT_NE(row, nullptr) << c.text;
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(row->russian, c.russian);
  }
}

}  // namespace
}  // namespace nr::test
