// The two story scenes as a player sees them: the opening in each language (the Russian one all in
// the "Kashima" font), its skip button held back for five seconds, the way on to the main menu, and
// the ending's tunes, its return to the menu and its reset of the levels.
#include <string>
#include <vector>

#include "../menus/MenuFixture.h"
#include "level/ScriptSkipAnim.h"
#include "level/StoryTexts.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

namespace nr::test {
namespace {

class StoryScenesTest : public MenuFixture {
 protected:
  // The language is stored before the load, so that scripts reading it as the scene starts already
  // find it.
  void Open(const std::string& scene, int language) {
    prefs().SetInt("Language", language);
    LoadScene(scene);
    Frames(1);
  }
  std::vector<Text*> Texts() {
    std::vector<Text*> texts;
    Text::CollectAll(scene(), texts);
    return texts;
  }
  // The clip the ending's theme source took last.
  std::string ThemeClip() {
    std::string clip;
    // Events are walked from first to last and a later match overwrites an earlier one. With no
    // match the result stays empty.
    for (const auto& e : rt().events().events())
      if (e["kind"] == "sound" && e.value("source", std::string()) == "Theme") clip = e["clip"];
    return clip;
  }
};

TEST_F(StoryScenesTest, TheOpeningSpeaksEachLanguageAndRussianTakesKashimaOnEveryText) {
  struct Case {
    int language;
    const char* skip;
    const char* firstLine;
    const char* font;  // null: the authored fonts stay
  };
  const Case cases[] = {
      {0, "Skip", "While spending time in prison, Oruku found out that his wife had just been kidnapped.", nullptr},
      {1, "пропуск", "Проводя время в тюрьме, Оруку обнаружил, что его жену только что похитили.", "Kashima"},
      {2, "Überspringen", "Während der Zeit im Gefängnis hat Oruku herausgefunden, dass seine Frau entführt wurde.",
       "Neu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Open("cot1", c.language);
    EXPECT_EQ(TextAt("Canvas/Skip/Button/Label"), c.skip);
    EXPECT_EQ(TextAt("Canvas/Story/Captions/C0/Text"), c.firstLine);
    EXPECT_EQ(TextAt("Canvas/Story/Captions/C4/Text"),
              c.language == 1   ? "сообщение от похитителя\nНАЙДИ МЕНЯ"
              : c.language == 2 ? "eine Nachricht vom Entführer\nFINDE MICH"
                                : "a message from the kidnapper\nFIND ME");
    // The English case names no font, so it ends here with only its texts compared.
    if (!c.font) continue;
    const std::vector<Text*> texts = Texts();
    // The count comes first: the loop below would also pass on a list that had missed some of the
    // texts.
    ASSERT_EQ(texts.size(), 8u) << "six captions, the skip label and the loading label (in no row)";
    for (Text* t : texts) {
      ASSERT_NE(t->font, nullptr) << t->gameObject().Path();
      EXPECT_EQ(t->font->name, c.font) << t->gameObject().Path() << ": " << t->text;
    }
  }
}

TEST_F(StoryScenesTest, OnlyTheWholeWordSkipIsTranslated) {
  LoadScene("cot1");
  Text* text = scene().CreateObject("Label")->AddComponent<Text>();
  for (const char* other : {"skip", "Skip now", "SKIP"}) {
    text->text = other;
    // A refused text must both return false and stay as it was. Case matters, and so does anything
    // after the word.
    EXPECT_FALSE(story::TranslateOpening(*text, 2)) << other;
    EXPECT_EQ(text->text, other);
  }
  text->text = "Skip";
  EXPECT_TRUE(story::TranslateOpening(*text, 2));
  EXPECT_EQ(text->text, "Überspringen");
}

TEST_F(StoryScenesTest, TheSkipButtonComesAfterFiveSecondsAndLeadsToTheMenu) {
  Open("cot1", 0);
  EXPECT_FALSE(Shown("Canvas/Skip/Button"));
  // Open has already run one frame, so the scene is now about 0.18 s short of the delay, and about
  // 0.12 s past it after the next wait.
  Seconds(ScriptSkipAnim::kShowDelay - 0.2);
  EXPECT_FALSE(Shown("Canvas/Skip/Button")) << "still held back";
  Seconds(0.3);
  ASSERT_TRUE(Shown("Canvas/Skip/Button"));
  EXPECT_TRUE(Shown("Canvas/Story/Panels/P0"));
  Click("Canvas/Skip/Button");
  EXPECT_FALSE(Shown("Canvas/Skip/Button"));
  EXPECT_TRUE(Shown("Canvas/Loading"));
  // This frame replaces the scene with Select, so the button and the loading screen have to be
  // checked before it.
  Frames(1);
  EXPECT_EQ(scene().name(), "Select");
}

TEST_F(StoryScenesTest, TheOpeningChoosesTheStumpDisguiseForAPlayerWhoHasNone) {
  Open("cot1", 0);
  EXPECT_EQ(prefs().GetString("TransInUse"), "bienhinh_goccay");
  EXPECT_EQ(prefs().GetInt("bienhinh_goccay"), 1);
  // The default of -1 tells a stored 0 from a key that is absent.
  EXPECT_EQ(prefs().GetInt("Language", -1), 0);

  // A disguise already chosen stays.
  prefs().SetString("TransInUse", "bienhinh_da");
  // The preferences outlive the scene, so this second opening starts with the disguise set above.
  Open("cot1", 0);
  EXPECT_EQ(prefs().GetString("TransInUse"), "bienhinh_da");
}

TEST_F(StoryScenesTest, TheOpeningShowsItsPanelsInTurn) {
  Open("cot1", 0);
  const int panels = 6;
  // Each pass looks just after a change of panel: P0 one frame in, P3 at about 18 s, P5 at about
  // 30 s. A panel that lasted noticeably longer or shorter than six seconds would drift out of
  // step with k.
  for (int k = 0; k < panels; ++k) {
    SCOPED_TRACE(k);
    // All six panels are checked on each pass, so an old panel left showing under the new one
    // fails as well.
    for (int j = 0; j < panels; ++j)
      EXPECT_EQ(Shown("Canvas/Story/Panels/P" + std::to_string(j)), j == k) << j;
    EXPECT_TRUE(Shown("Canvas/Story/Captions/C" + std::to_string(k)));
    Seconds(6);
  }
  Seconds(2);
  EXPECT_EQ(scene().name(), "Select");
  // The scene must be entered once only, although the test ran on for a while after the last
  // panel.
  EXPECT_EQ(Count("scene", "name", "Select"), 1u);
}

TEST_F(StoryScenesTest, TheEndingChangesItsTuneSpeaksGermanAndGoesHomeByItself) {
  Open("cotend", 2);
  EXPECT_EQ(TextAt("Canvas/Story/Captions/C2/Text"), "Neiiiiiin…...");
  EXPECT_EQ(TextAt("Canvas/Story/Captions/C4/Text"), "und dieses Mal werde\nich dich ganz sicher töten….");
  EXPECT_EQ(Get<Text>("Canvas/Story/Captions/C4/Text")->font->name, "Sickamore") << "fonts stay";
  EXPECT_EQ(Get<AudioSource>("Theme")->clip->name, "music/story_end_0");
  // The waits add up from the opening of the scene: the second tune has started by 7 s, the third
  // by 19 s, the buttons show by 27 s and the menu is back by 89 s.
  Seconds(7);
  EXPECT_EQ(ThemeClip(), "music/story_end_1");
  Seconds(12);
  EXPECT_EQ(ThemeClip(), "music/story_end_2");
  Seconds(8);
  EXPECT_TRUE(Shown("Canvas/Story/Buttons/MainMenu")) << "the last page holds the buttons";
  EXPECT_EQ(scene().name(), "cotend");
  Seconds(62);
  EXPECT_EQ(scene().name(), "Select") << "the credits' end returns to the menu";
}

TEST_F(StoryScenesTest, BothStoriesKeepQuietWhenTheMusicIsSwitchedOff) {
  for (const char* story : {"cot1", "cotend"}) {
    SCOPED_TRACE(story);
    prefs().SetInt("MusicOn", 0);
    Open(story, 0);
    EXPECT_FALSE(Get<AudioSource>("Theme")->isPlaying());
    Seconds(20);  // past the ending's changes of tune
    EXPECT_FALSE(Get<AudioSource>("Theme")->isPlaying());
  }
  // With the setting back on, the same source has to play. This shows that the silence above came
  // from the setting and not from a source that never starts.
  prefs().SetInt("MusicOn", 1);
  Open("cot1", 0);
  EXPECT_TRUE(Get<AudioSource>("Theme")->isPlaying()) << "on, the opening's tune plays";
}

TEST_F(StoryScenesTest, BackToMainGoesHomeKeepingTheLevels) {
  prefs().SetInt("Truc2", 1);
  Open("cotend", 0);
  // These are the 7 + 12 + 8 seconds after which the ending shows its last page with the buttons.
  // Waiting through the credits instead would leave for the menu without a click.
  Seconds(27);
  Click("Canvas/Story/Buttons/MainMenu");
  EXPECT_TRUE(Shown("Canvas/Loading"));
  Frames(1);
  EXPECT_EQ(scene().name(), "Select");
  EXPECT_EQ(prefs().GetInt("Truc2"), 1);
}

TEST_F(StoryScenesTest, ResetAllLevelsLocksTheLevelsButTruc1AndKeepsEverythingElse) {
  PrefStore& p = prefs();
  // All 45 levels and their Scroll keys start at a value other than 0, so a 0 found afterwards
  // must have been written by the reset.
  for (const char* chapter : {"Truc", "Rung", "Nui"})
    for (int n = 1; n <= 15; ++n) {
      p.SetInt(chapter + std::to_string(n), 1);
      p.SetInt(chapter + std::to_string(n) + "Scroll", 3);
    }
  for (const char* key : {"Boss1", "Fin1"}) p.SetInt(key, 1);
  // None of these may change. TRUC1score differs from the level keys in case and ending, so a
  // reset that matched names loosely would be caught here.
  p.SetInt("Coin", 1234);
  p.SetInt("DM", 56);
  p.SetInt("DashLevel", 3);
  p.SetInt("Chet", 9);
  p.SetInt("TRUC1score", 65000);
  Open("cotend", 0);
  Seconds(27);
  Click("Canvas/Story/Buttons/Restart");
  Frames(1);
  EXPECT_EQ(scene().name(), "Select");

  EXPECT_EQ(p.GetInt("Truc1"), 1) << "the first level stays open";
  // The first and last levels stand for their chapter, which catches a loop that starts late or
  // stops early. Truc1 stays open but its Scroll key is still cleared. The default of -1 demands a
  // stored 0: a deleted key would fail.
  for (const char* key : {"Truc2", "Truc15", "Rung1", "Rung15", "Nui1", "Nui15", "Boss1", "Truc1Scroll", "Truc15Scroll",
                          "Rung1Scroll", "Nui15Scroll"})
    EXPECT_EQ(p.GetInt(key, -1), 0) << key;
  const std::pair<const char*, int> kept[] = {{"Fin1", 1}, {"Coin", 1234}, {"DM", 56}, {"DashLevel", 3}, {"Chet", 9},
                                              {"TRUC1score", 65000}};
  for (const auto& [key, value] : kept) EXPECT_EQ(p.GetInt(key), value) << key;
  // The setup never writes this key, so it can exist only if the reset ran one level too far.
  EXPECT_FALSE(p.HasKey("Truc16")) << "fifteen levels a chapter";
}

}  // namespace
}  // namespace nr::test
