/*
 * Seeds a level's keys, works out whether the level can be played, and turns taps into messages to
 * the Play button, the leaderboard button and the menu object. The state between taps is clickNum:
 * 1 means not chosen, 2 means chosen, and DeSellect puts it back to 1 on each enable. The object's
 * name is the store key and the scene name at once, so renaming the object changes which level it
 * stands for.
 */
#include "menus/LevelButton.h"

#include "level/HubWidgets.h"
#include "menus/mainlv.h"
#include "menus/SceneLoad.h"
#include "platform/core/Runtime.h"
#include "platform/store/PrefStore.h"

namespace nr {

using hub::Show;

void LevelButton::Reflect(TypeBuilder<LevelButton>& t) {
  t.Field("playButton", &LevelButton::playButton)
      .Field("BoardButton", &LevelButton::BoardButton)
      .Field("quangSang", &LevelButton::quangSang)
      .Field("iconLock", &LevelButton::iconLock)
      .Field("mainScript", &LevelButton::mainScript)
      .Field("lvname", &LevelButton::lvname)
      .Field("s", &LevelButton::s)
      .Field("canPlay", &LevelButton::canPlay)
      .Field("lvValue", &LevelButton::lvValue)
      .Field("lvScroll", &LevelButton::lvScroll)
      .Field("clickNum", &LevelButton::clickNum)
      .Field("Checked", &LevelButton::Checked)
      .Field("mailS", &LevelButton::mailS)
      .Method("DeSellect", &LevelButton::DeSellect)
      .Method("CheckFirstLevel", &LevelButton::CheckFirstLevel)
      .Method("Sellect", &LevelButton::Sellect);
}

void LevelButton::Start() {
  lvname = gameObject().name();
  s = lvname + "Scroll";
  PrefStore& store = runtime().prefs();
  if (!store.HasKey(lvname)) {
    // The first level gets just its own key here; its "Scroll" key is left unwritten.
    if (lvname == kFirstLevel) {
      store.SetInt(lvname, 1);
    } else {
      store.SetInt(lvname, 0);
      store.SetInt(s, 0);
    }
    store.Save();
  }
  lvValue = store.GetInt(lvname);
  lvScroll = store.GetInt(s);
  const bool built = menu::SceneExists(runtime(), lvname, -1);
  // CheckFirstLevel may arrive before Start, since MainSlideLevels sends it from Awake. Without
  // this branch a stored 1 would open the level again despite the unmet chapter requirement.
  if (Checked) {
    canPlay = false;
    ShowLock(true);
  } else {
    canPlay = lvValue == 1 && built;
    ShowLock(!canPlay);
  }
  if (GameObject* menuObject = mainScript.get()) mailS = menuObject->GetComponent<mainlv>();
}

void LevelButton::ShowLock(bool shown) { Show(iconLock, shown); }

void LevelButton::DeSellect() {
  Show(quangSang, false);
  clickNum = 1;
}

void LevelButton::CheckFirstLevel() {
  canPlay = false;
  Checked = true;
  ShowLock(true);
}

void LevelButton::SoundToMenu(const char* sound) {
  if (GameObject* menuObject = mainScript.get()) menuObject->SendMessage(sound);
}

void LevelButton::SelectFirst(bool withBoard) {
  // The receivers get this button's object as the argument, so they can tell which level was
  // chosen.
  const Value self = Ref<GameObject>(&gameObject());
  Show(playButton, true);
  if (GameObject* play = playButton.get()) play->SendMessage("LevelSellected", self);
  if (withBoard) {
    Show(BoardButton, true);
    if (GameObject* board = BoardButton.get()) board->SendMessage("LevelSellected", self);
  }
  Show(quangSang, true);
  clickNum = 2;
  SoundToMenu("ClickLevelSellect");
}

void LevelButton::PlaySelected() {
  SoundToMenu("ClickPlayButton");
  if (GameObject* play = playButton.get()) play->SendMessage("PlayLevelSellected");
}

void LevelButton::Sellect() {
  const mainlv* menu = mailS.get();
  // This path goes round canPlay, and so round Checked as well, but the scene must still exist. It
  // selects without the leaderboard button.
  if (menu && menu->gm && menu::SceneExists(runtime(), lvname, -1)) {
    // The developer flag opens every level that is built.
    if (clickNum == 1) SelectFirst(false);
    else PlaySelected();
    return;
  }
  if (!canPlay) {
    SoundToMenu("ClickLevelSellectFalse");
    if (GameObject* play = playButton.get()) play->SendMessage("LevelNotUnlock");
    Show(playButton, false);
    return;
  }
  // The first tap finds clickNum at 1 and selects, which sets it to 2; the next tap therefore
  // plays.
  if (clickNum != 1) PlaySelected();
  else SelectFirst(true);
}

}  // namespace nr
