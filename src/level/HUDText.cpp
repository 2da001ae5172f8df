/*
 * Gives each pop-up request to the next object of the pool. The Show methods all go through Next,
 * which takes an object from GetCoinHUD, activates it and returns its HUDTextChild to fill in. A
 * request shows nothing when the pool is empty or the chosen slot yields no object or no
 * HUDTextChild.
 */
#include "level/HUDText.h"

#include "level/HUDTextChild.h"
#include "platform/core/GameObject.h"

namespace nr {

void HUDText::Reflect(TypeBuilder<HUDText>& b) {
  b.Field("coinColor", &HUDText::coinColor)
      .Field("dmColor", &HUDText::dmColor)
      .Field("critColor", &HUDText::critColor)
      .Field("coinHUD", &HUDText::coinHUD)
      .Field("c", &HUDText::c)
      .Method("ShowCoinHud", &HUDText::ShowCoinHud)
      .Method("ShowDMHud", &HUDText::ShowDMHud)
      .Method("ShowHudPos", &HUDText::ShowHudPos);
}

void HUDText::Start() { c = 0; }

GameObject* HUDText::GetCoinHUD() {
  if (coinHUD.empty()) return nullptr;
  // Wraps the index and also catches a bad value from the scene: with 3 entries c runs 0, 1, 2,
  // and the 3 left behind becomes 0 here.
  if (c < 0 || c >= static_cast<int>(coinHUD.size())) c = 0;
  return coinHUD[static_cast<size_t>(c++)].get();
}

HUDTextChild* HUDText::Next() {
  GameObject* go = GetCoinHUD();
  if (!go) return nullptr;
  go->SetActive(true);
  return go->GetComponent<HUDTextChild>();
}

void HUDText::ShowCoinHudOut(int coin, Transform& p) {
  if (HUDTextChild* child = Next()) child->ShowOut(coin, coinColor, p);
}

void HUDText::ShowDMHudOut(int dm, Transform& p) {
  if (HUDTextChild* child = Next()) child->ShowOut(dm, dmColor, p);
}

void HUDText::ShowHudPos(Vec3 p) {
  if (HUDTextChild* child = Next()) child->ShowPos("Critical", critColor, p);
}

void HUDText::ShowCoinHud(int coin) {
  if (HUDTextChild* child = Next()) child->Show(coin, coinColor);
}

void HUDText::ShowDMHud(int dm) {
  if (HUDTextChild* child = Next()) child->Show(dm, dmColor);
}

}  // namespace nr
