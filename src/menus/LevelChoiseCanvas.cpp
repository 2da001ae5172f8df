/*
 * Brings the level board up to date from the store: coin and diamond counts, the controls that
 * wait for a choice, and one of five backgrounds. SetProperties runs on each enable and can be
 * called again through `lcc`, which also hides the choice controls again.
 */
#include "menus/LevelChoiseCanvas.h"

#include "level/HubWidgets.h"
#include "platform/core/Runtime.h"
#include "progress/PrefDefaults.h"

namespace nr {

using hub::Show;

Ref<LevelChoiseCanvas> LevelChoiseCanvas::lcc;

void LevelChoiseCanvas::Reflect(TypeBuilder<LevelChoiseCanvas>& t) {
  t.Field("coinText", &LevelChoiseCanvas::coinText)
      .Field("dmText", &LevelChoiseCanvas::dmText)
      .Field("playButton", &LevelChoiseCanvas::playButton)
      .Field("Board", &LevelChoiseCanvas::Board)
      .Field("ScrollX3", &LevelChoiseCanvas::ScrollX3)
      .Field("truc", &LevelChoiseCanvas::truc)
      .Field("rung", &LevelChoiseCanvas::rung)
      .Field("nui", &LevelChoiseCanvas::nui)
      .Field("fin", &LevelChoiseCanvas::fin)
      .Field("boss", &LevelChoiseCanvas::boss)
      .Field("coin", &LevelChoiseCanvas::coin)
      .Field("dm", &LevelChoiseCanvas::dm)
      .Method("SetProperties", &LevelChoiseCanvas::SetProperties);
}

void LevelChoiseCanvas::Awake() {
  // A later board leaves the reference alone while the earlier one still exists.
  if (!lcc) lcc = this;
}

void LevelChoiseCanvas::SetProperties() {
  PrefStore& store = runtime().prefs();
  coin = prefs::CreateInt(store, "Coin", 0);
  hub::SetText(coinText, std::to_string(coin));
  dm = prefs::CreateInt(store, "DM", 0);
  hub::SetText(dmText, std::to_string(dm));
  Show(playButton, false);
  Show(Board, false);
  Show(ScrollX3, false);
  // The chapters are tested from the furthest back. With "Rung1" and "Nui1" both 1, the "Nui1"
  // test comes first and `nui` is shown; with none open, `truc` stays.
  const Ref<GameObject>* shown = &truc;
  if (store.GetInt("Boss1") == 1) shown = &boss;
  else if (store.GetInt("Fin1") == 1) shown = &fin;
  else if (store.GetInt("Nui1") == 1) shown = &nui;
  else if (store.GetInt("Rung1") == 1) shown = &rung;
  // Addresses are compared, so exactly one of the five members equals `shown`.
  for (const Ref<GameObject>* background : {&truc, &rung, &nui, &fin, &boss}) Show(*background, background == shown);
}

}  // namespace nr
