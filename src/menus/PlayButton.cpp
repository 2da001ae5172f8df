/*
 * Keeps the level board's current choice and acts on it. LevelSellected stores the chosen button
 * and its name, and the play and leaderboard methods later use that name, so a choice has to come
 * first. `Loadding` is whatever panel the scene assigned, which lets one class serve both buttons.
 */
#include "menus/PlayButton.h"

#include "level/HubWidgets.h"
#include "menus/SceneLoad.h"
#include "platform/core/Runtime.h"
#include "platform/store/PrefStore.h"

namespace nr {

using hub::Show;

void PlayButton::Reflect(TypeBuilder<PlayButton>& t) {
  t.Field("ScrollX3", &PlayButton::ScrollX3)
      .Field("Loadding", &PlayButton::Loadding)
      .Field("preTrans", &PlayButton::preTrans)
      .Field("lvname", &PlayButton::lvname)
      .Method("LevelSellected", &PlayButton::LevelSellected)
      .Method("LevelNotUnlock", &PlayButton::LevelNotUnlock)
      .Method("PlayLevelSellected", &PlayButton::PlayLevelSellected)
      .Method("BoardLevelSellected", &PlayButton::BoardLevelSellected)
      .Method("BoardLevelSellected2", &PlayButton::BoardLevelSellected2);
}

void PlayButton::LevelSellected(GameObject* t) {
  if (!t) return;
  // Choosing the same button twice must not deselect it, hence the comparison with `t`.
  if (GameObject* previous = preTrans.get(); previous && previous != t) previous->SendMessage("DeSellect");
  lvname = t->name();
  // The button's object name doubles as scene name and key prefix: "5" reads "5Scroll".
  const int scrolls = runtime().prefs().GetInt(lvname + "Scroll");
  Show(ScrollX3, true);
  if (GameObject* display = ScrollX3.get()) display->SendMessage("ShowStar", scrolls);
  preTrans = t;
}

void PlayButton::LevelNotUnlock() {
  if (GameObject* previous = preTrans.get()) previous->SendMessage("DeSellect");
  Show(ScrollX3, false);
}

void PlayButton::PlayLevelSellected() {
  // An empty name would make LoadBehind fall back to its build index of -1.
  if (lvname.empty()) return;
  menu::LoadBehind(runtime(), Loadding, lvname);
}

void PlayButton::BoardLevelSellected() {
  Show(Loadding, true);
  if (GameObject* panel = Loadding.get()) panel->SendMessage("LevelSellected", lvname);
}

void PlayButton::BoardLevelSellected2() { Show(Loadding, false); }

}  // namespace nr
