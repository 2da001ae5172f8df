/*
 * Works out what a confirm click will do when an entry is selected, and carries it out on the
 * click. ItemSellected stores the entry, derives the state in mua from the preference store and
 * the coin count, and sets the caption; ClickOk acts on that stored state. The key for the item in
 * use comes from the virtual InUseKey, so both shops share this code.
 */
#include "menus/ChoiseBtn.h"

#include "level/HubWidgets.h"
#include "menus/ItemScript.h"
#include "menus/Language.h"
#include "menus/MainMenuTable.h"
#include "menus/mainlv.h"
#include "platform/core/Runtime.h"
#include "platform/core/Saturating.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"

namespace nr {

void ChoiseBtn::Reflect(TypeBuilder<ChoiseBtn>& t) {
  t.Field("item", &ChoiseBtn::item)
      .Field("TextBtn", &ChoiseBtn::TextBtn)
      .Field("coinText", &ChoiseBtn::coinText)
      .Field("gold", &ChoiseBtn::gold)
      .Field("red", &ChoiseBtn::red)
      .Field("gray", &ChoiseBtn::gray)
      .Field("coin", &ChoiseBtn::coin)
      .Field("itemName", &ChoiseBtn::itemName)
      .Field("inUse", &ChoiseBtn::inUse)
      .Field("curr", &ChoiseBtn::curr)
      .Field("price", &ChoiseBtn::price)
      .Field("specChar", &ChoiseBtn::specChar)
      .Field("main", &ChoiseBtn::main)
      .Field("shopCanvas", &ChoiseBtn::shopCanvas)
      .Field("mua", &ChoiseBtn::mua)
      .Method("ClickOk", &ChoiseBtn::ClickOk);
}

// Refreshes the cached coin count, which ItemSellected compares with the price without reading the
// store again.
void ChoiseBtn::OnEnable() {
  coin = runtime().prefs().GetInt("Coin");
  hub::SetText(coinText, std::to_string(coin));
}

void ChoiseBtn::Caption(const char* text, Color color) {
  Text* caption = TextBtn.get();
  if (!caption) return;
  // The caption speaks the menu's language, as the rest of the shop does.
  const int language = runtime().prefs().GetInt("Language");
  const MainMenuRow* row = language == lang::kEnglish ? nullptr : MainMenuTable::Find(text);
  // Falls back to the given English text when the language is English, the table has no row or
  // Pick returns null.
  const char* shown = row ? lang::Pick(language, row->english, row->russian, row->german) : nullptr;
  caption->text = shown ? shown : text;
  caption->color = color;
}

void ChoiseBtn::Sound(const char* operation) {
  if (mainlv* menu = main.get()) menu->gameObject().SendMessage(operation);
}

void ChoiseBtn::ItemSellected(const std::string& name, int itemPrice, ItemScript* entry, const std::string& special) {
  for (const Ref<GameObject>& other : item)
    if (GameObject* g = other.get()) g->SendMessage("Reset");
  itemName = name;
  price = itemPrice;
  curr = entry;
  specChar = special;
  const PrefStore& store = runtime().prefs();
  inUse = store.GetString(InUseKey());
  // The order of the tests matters: in use comes before owned, and owned before special, so a
  // special item already owned can still be put in use. Price counts only for plain, unowned
  // items: with 50 coins a price of 80 gives the red "BUY", while a price of exactly 50 is still
  // affordable.
  if (itemName == inUse) {
    mua = PurchaseState::muaroidangdung;
    Caption("USE", gray);
  } else if (store.GetInt(itemName) == 1) {
    mua = PurchaseState::muaroikodung;
    Caption("USE", gold);
  } else if (!specChar.empty()) {
    mua = PurchaseState::khoacmnr;
    Caption("UNLOCK", gold);
  } else if (coin < price) {
    mua = PurchaseState::deodutienmua;
    Caption("BUY", red);
  } else {
    mua = PurchaseState::chuamuonmua;
    Caption("BUY", gold);
  }
}

void ChoiseBtn::ClickOk() {
  PrefStore& store = runtime().prefs();
  switch (mua) {
    case PurchaseState::muaroikodung:
      Sound("ClickNomal");
      store.SetString(InUseKey(), itemName);
      store.Save();
      break;
    case PurchaseState::chuamuonmua:
      Sound("ClickBuy");
      // With 100 coins and a price of 80, 20 remain. The coins and the ownership mark are set
      // before the one Save.
      coin = SaturatingSub(coin, price);
      store.SetInt("Coin", coin);
      store.SetInt(itemName, 1);
      store.Save();
      hub::SetText(coinText, std::to_string(coin));
      break;
    case PurchaseState::khoacmnr:
      Sound("ClickBuy");
      // Leaves before the entry's Sellect call; a locked item changes nothing in the store.
      return;
    case PurchaseState::muaroidangdung:
    case PurchaseState::deodutienmua:
      Sound("ClickLevelSellectFalse");
      break;
  }
  if (ItemScript* entry = curr.get()) entry->Sellect();
}

}  // namespace nr
