// The menus without a mouse: the arrow keys (a pad's d-pad) move among the buttons of the panel on
// show, Return or Space (a pad's A) press the chosen one; and the story stand-in's in-scene
// translator.
#include "MenuFixture.h"
#include "menus/bbb.h"
#include "platform/ui/UISystem.h"

namespace nr::test {
namespace {

class MenuKeysTest : public MenuFixture {
 protected:
  void Press(const char* key) {
    KeyDown(key);
    Frames(1);
    KeyUp(key);
    Frames(1);
  }
};

TEST_F(MenuKeysTest, ArrowsChooseAmongTheShownPanelsButtonsAndReturnOrSpacePressesIt) {
  for (const char* submit : {"Return", "Space"}) {
    Returning();
    OpenMenu();
    Click("Canvas/LevelBoard/Dojo");
    ASSERT_TRUE(Shown("Canvas/Catalo"));
    Press("Right");  // the first press chooses the top-left button: the costume shop
    Press("Right");
    Press(submit);
    EXPECT_TRUE(Shown("Canvas/Shop2")) << submit;
    EXPECT_FALSE(Shown("Canvas/Catalo")) << submit;
  }
}

TEST_F(MenuKeysTest, TheBoardIsPlayedWithKeysAlone) {
  Returning();
  OpenMenu();
  UISystem* ui = scene().GetSystem<UISystem>();
  ASSERT_NE(ui, nullptr);
  ui->SetSelected(Get<Button>("Canvas/LevelBoard/TrucStrip/Row/Truc1"));
  Press("Right");
  EXPECT_EQ(ui->selected(), Get<Button>("Canvas/LevelBoard/TrucStrip/Row/Truc2"));
  Press("Return");
  EXPECT_EQ(Sounds("ClickLevelFalse"), 1u) << "Truc2 is locked";
  Press("Left");
  Press("Return");
  EXPECT_TRUE(Shown("Canvas/LevelBoard/TrucStrip/Row/Truc1/Glow"));
  Press("Return");
  EXPECT_EQ(scene().name(), "Truc1");
}

TEST_F(MenuKeysTest, TheStorysLoadingPanelSpeaksTheStoredLanguage) {
  Returning();
  prefs().SetInt("Language", 2);
  LoadScene("cot1");
  Frames(1);
  EXPECT_EQ(TextAt("Canvas/Loading/Label"), "Wird geladen...");
}

TEST_F(MenuKeysTest, TheInSceneTableLetsOnlyItsFirstRowMatchOnward) {
  LoadScene("cot1");
  Text* text = scene().CreateObject("Label")->AddComponent<Text>();
  text->text = "Moron...you don't even know what you release";
  bbb::Translate(*text, 1);
  EXPECT_EQ(text->text, "Придурок... ты даже не знаешь\nчто ты выпускаешь...");
  text->text = "video not available";
  bbb::Translate(*text, 2);
  EXPECT_EQ(text->text, "video nicht verfügbar");
  text->text = "Resume";
  bbb::Translate(*text, 1);
  EXPECT_EQ(text->text, "Resume") << "whole-text rows match case and all";
}

}  // namespace
}  // namespace nr::test
