// The level's translation pass over its panels, as a player choosing Russian or German sees them.
#include "HubFixture.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace nr::test {

// Checks the hub's translation pass from outside: a language number goes into the preferences, the
// scene runs, and texts, box sizes and fonts are read back by object path. Most tests go through
// Start. Those that need extra texts load the scene themselves, add the objects and run one frame,
// in which the pass reaches them. Here 1 gives Russian, 2 gives German, and a start with no number
// set gives English.
class HubTranslationTest : public HubFixture {
 protected:
  Vec2 BoxOf(const std::string& path) { return Get<RectTransform>(path)->size(); }
  Text* TextOf(const std::string& path) { return Get<Text>(path); }
};

TEST_F(HubTranslationTest, RussianJoinsTheSplitLivesLabelInABiggerBox) {
  Start([](PrefStore& p) { p.SetInt("Language", 1); });
  EXPECT_EQ(TextAt("Canvas/HoiSinhCanvas/Box/Title"), "Получи больше жизней");
  EXPECT_EQ(BoxOf("Canvas/HoiSinhCanvas/Box/Title"), (Vec2{255, 80}));
  // English splits this label over two objects, "Get more l" and "ives". Russian puts the whole
  // sentence in the first, so the second has to be emptied or its tail would still show.
  EXPECT_EQ(TextAt("Canvas/HoiSinhCanvas/Box/TitleEnd"), "");
  EXPECT_EQ(TextAt("Canvas/LoadingPanel/Label"), "загрузка...");
  EXPECT_EQ(TextAt("Canvas/PauseCanvas/Box/Resume/Label"), "продолжить");
  EXPECT_EQ(TextAt("Canvas/HoiSinhCanvas/Box/mangchet"), "Вы умерли 9999 раз");
}

TEST_F(HubTranslationTest, MatchesAreExactAndCaseSensitiveAndFontsAreSwapped) {
  LoadScene("Truc1");
  prefs().SetInt("Language", 1);
  GameObject* extra = scene().CreateObject("Extra");
  // One text with a wrong capital, one that is also the beginning of a longer key, and one with a
  // character too many. Only the middle one may change, which rules out case-blind and prefix
  // matching.
  for (const char* s : {"Resume", "loading", "settings!"}) {
    auto* t = scene().CreateObject(s, &extra->transform())->AddComponent<Text>();
    t->text = s;
  }
  // Start is not used here, so hub has to be set by hand before the checks read it.
  hub = scene().FindWithTag("MainEventLog")->GetComponent<MainEventsLog>();
  Text* title = TextOf("Canvas/PauseCanvas/Box/Title");
  Text* button = TextOf("Canvas/PauseCanvas/Box/Resume/Label");
  // Read before the frame that runs the pass, because the checks below compare against the sizes
  // the scene came with.
  const int titleSize = title->fontSize, buttonSize = button->fontSize;
  Frames(1);
  EXPECT_EQ(TextAt("Extra/Resume"), "Resume") << "a capital R is not the key";
  EXPECT_EQ(TextAt("Extra/loading"), "загрузка") << "its own entry, not the one of \"loading...\"";
  EXPECT_EQ(TextAt("Extra/settings!"), "settings!");
  ASSERT_TRUE(hub->myNewFont);
  EXPECT_EQ(hub->myNewFont->name, "Kashima");
  EXPECT_EQ(title->font, hub->myNewFont);
  EXPECT_EQ(title->fontSize, titleSize + 5) << "\"Fighting Spirit 2\" grows";
  EXPECT_EQ(button->fontSize, buttonSize - 7) << "\"Sickamore\" shrinks";
}

TEST_F(HubTranslationTest, OnlyGermanResizesTheSettingsTitle) {
  const char* kTitle = "Canvas/SettingCanvas/Box/Title";
  Start([](PrefStore& p) { p.SetInt("Language", 2); });
  EXPECT_EQ(TextAt(kTitle), "die einstellungen");
  EXPECT_EQ(BoxOf(kTitle), (Vec2{200, 45}));
  EXPECT_EQ(hub->myNewFont->name, "Neu");
  // A second start in the same test: the German box must not carry over into the Russian run.
  Start([](PrefStore& p) { p.SetInt("Language", 1); });
  EXPECT_EQ(TextAt(kTitle), "настройки");
  EXPECT_NE(BoxOf(kTitle), (Vec2{200, 45}));
}

TEST_F(HubTranslationTest, EnglishLeavesTextsAndFontsAlone) {
  Start();
  EXPECT_EQ(TextAt("Canvas/HoiSinhCanvas/Box/Title"), "Get more l");
  EXPECT_EQ(TextAt("Canvas/HoiSinhCanvas/Box/TitleEnd"), "ives");
  EXPECT_EQ(TextOf("Canvas/PauseCanvas/Box/Title")->font->name, "Fighting Spirit 2");
  EXPECT_EQ(hub->myNewFont, nullptr);
}

TEST_F(HubTranslationTest, TheLongChapterTextsBecomeTheirTranslations) {
  LoadScene("Truc1");
  prefs().SetInt("Language", 2);
  auto* a = scene().CreateObject("ChapterA")->AddComponent<Text>();
  a->text = "xx IN THIS CHAPTER YOU CAN USE NEW SKILL";
  auto* b = scene().CreateObject("ChapterB")->AddComponent<Text>();
  b->text = "THIS CHAPTER INCLUDE NEW TRAPS, ENEMIES AND WEAPONS. HERE ARE SOME";
  b->fontSize = 30;
  Frames(1);
  // Searching backwards from position 0 can only match at the very start, so a result of 0 means
  // "begins with". The leading "xx" is gone too: the whole text was replaced, not just the English
  // words in it.
  EXPECT_EQ(a->text.rfind("IN DIESEM KAPITEL", 0), 0u);
  // The size was set to 30 above, so the German text is shown 3 smaller.
  EXPECT_EQ(b->fontSize, 27);
  EXPECT_EQ(b->text.rfind("DIESES KAPITEL ENTHÄLT NEUE FÄLLE, FEINDE UND WAFFEN.\nHIER SIND EINIGE WICHTIG:\n\n1. NEUE", 0), 0u);
  EXPECT_NE(b->text.find("\n\n5. ACHTUNG AUF CROSSBOWS, IHRE PFEILE SIND FAST UNSICHTBAR."), std::string::npos);
}

}  // namespace nr::test
