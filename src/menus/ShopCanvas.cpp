#include "menus/ShopCanvas.h"

#include "level/HubWidgets.h"
#include "platform/anim/Tween.h"
#include "platform/core/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "progress/PrefDefaults.h"

namespace nr {

void ShopCanvas::Reflect(TypeBuilder<ShopCanvas>& t) {
  t.Field("coinText", &ShopCanvas::coinText)
      .Field("dmText", &ShopCanvas::dmText)
      .Field("content", &ShopCanvas::content)
      .Field("choiseBtn", &ShopCanvas::choiseBtn)
      .Field("coin", &ShopCanvas::coin)
      .Field("dm", &ShopCanvas::dm)
      .Field("beginvalue", &ShopCanvas::beginvalue)
      .Method("SlideLevel", &ShopCanvas::SlideLevel)
      .Method("RefreshAndSave", &ShopCanvas::RefreshAndSave);
}

void ShopCanvas::OnEnable() {
  PrefStore& store = runtime().prefs();
  coin = prefs::CreateInt(store, "Coin", 0);
  dm = prefs::CreateInt(store, "DM", 0);
  ShowWallet();
  hub::Show(choiseBtn, false);
}

void ShopCanvas::Start() {
  Tween::Value(*this, static_cast<float>(beginvalue), 0, kSlideSeconds, [this](float x) { SlideLevel(x); })
      .SetEase(Ease::OutQuad);
}

void ShopCanvas::SlideLevel(float x) {
  if (RectTransform* list = content.get()) list->anchoredPosition.x = x;
}

void ShopCanvas::ShowWallet() {
  hub::SetText(coinText, std::to_string(coin));
  hub::SetText(dmText, std::to_string(dm));
}

void ShopCanvas::RefreshAndSave() {
  // The store's wallet, not the copy read when the panel opened: a purchase made since then has
  // already taken its price, and writing the old copy back would give the money back.
  PrefStore& store = runtime().prefs();
  coin = store.GetInt("Coin");
  dm = store.GetInt("DM");
  ShowWallet();
  store.SetInt("Coin", coin);
  store.SetInt("DM", dm);
  store.Save();
}

}  // namespace nr
