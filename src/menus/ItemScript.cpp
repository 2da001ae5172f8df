/*
 * Keeps a shop entry's badges in step with the preference store and hands the entry to the confirm
 * button when it is chosen. Each enable writes the price and then runs Reset, which reads the
 * in-use name, the owned flag and the coins afresh. Sellect changes nothing in the store: it
 * passes the name, the price and the entry itself on to ChoiseBtn.
 */
#include "menus/ItemScript.h"

#include "level/HubWidgets.h"
#include "menus/ChoiseBtn.h"
#include "platform/core/Runtime.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"

namespace nr {

using hub::Show;

void ItemScript::Reflect(TypeBuilder<ItemScript>& t) {
  t.Field("choiseButton", &ItemScript::choiseButton)
      .Field("quangSang", &ItemScript::quangSang)
      .Field("tPrice", &ItemScript::tPrice)
      .Field("tBuyed", &ItemScript::tBuyed)
      .Field("tInUse", &ItemScript::tInUse)
      .Field("itemName", &ItemScript::itemName)
      .Field("price", &ItemScript::price)
      .Field("inUse", &ItemScript::inUse)
      .Field("coin", &ItemScript::coin)
      .Field("priceText", &ItemScript::priceText)
      .Field("specChar", &ItemScript::specChar)
      .Method("Reset", &ItemScript::Reset)
      .Method("Sellect", &ItemScript::Sellect);
}

void ItemScript::OnEnable() {
  if (!priceText)
    if (GameObject* label = tPrice.get()) priceText = label->GetComponentInChildren<Text>(true);
  // An entry with a specChar keeps whatever text its price label already has.
  if (specChar.empty()) hub::SetText(priceText, std::to_string(price));
  Reset();
}

void ItemScript::Reset() {
  Show(quangSang, false);
  const PrefStore& store = runtime().prefs();
  inUse = store.GetString(InUseKey());
  coin = store.GetInt("Coin");
  // In use takes precedence over owned, so just one of the three badges is asked for even when the
  // item's own key is 1.
  const bool used = itemName == inUse;
  const bool owned = !used && store.GetInt(itemName) == 1;
  Show(tInUse, used);
  Show(tBuyed, owned);
  Show(tPrice, !used && !owned);
}

void ItemScript::Sellect() {
  ChoiseBtn* confirm = choiseButton.get();
  if (!confirm) return;
  confirm->gameObject().SetActive(true);
  confirm->ItemSellected(itemName, price, this, specChar);
  Show(quangSang, true);
}

}  // namespace nr
