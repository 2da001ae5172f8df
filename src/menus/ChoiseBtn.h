#pragma once
// A shop's confirm button. Given the chosen entry it works out the purchase state and its caption:
// in use ("USE", grey), owned ("USE", gold), special ("UNLOCK"), too expensive ("BUY", red) or for
// sale ("BUY", gold). Confirming puts an owned item in use, buys an affordable one with coins, and
// plays the refusal sound otherwise. `ChoiseBtn` serves the disguise shop, `ChoiseBtn2` the
// costume shop.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class ItemScript;
class Text;
class mainlv;

enum class PurchaseState { muaroidangdung, muaroikodung, chuamuonmua, deodutienmua, khoacmnr };

class ChoiseBtn : public Component {
  NR_COMPONENT(ChoiseBtn, Component)

 public:
  static void Reflect(TypeBuilder<ChoiseBtn>& t);

  std::vector<Ref<GameObject>> item;
  Ref<Text> TextBtn;
  Ref<Text> coinText;
  Color gold{1, 0.82f, 0.3f, 1}, red{0.9f, 0.25f, 0.2f, 1}, gray{0.55f, 0.55f, 0.6f, 1};
  int coin = 0;
  std::string itemName;
  std::string inUse;
  Ref<ItemScript> curr;
  int price = 0;
  std::string specChar;
  Ref<mainlv> main;
  Ref<GameObject> shopCanvas;
  PurchaseState mua = PurchaseState::chuamuonmua;

  void OnEnable() override;
  void ItemSellected(const std::string& name, int itemPrice, ItemScript* entry, const std::string& special);
  void ClickOk();

  virtual const char* InUseKey() const { return "TransInUse"; }

 private:
  void Caption(const char* text, Color color);
  void Sound(const char* operation);
};

class ChoiseBtn2 : public ChoiseBtn {
  NR_COMPONENT(ChoiseBtn2, ChoiseBtn)

 public:
  static void Reflect(TypeBuilder<ChoiseBtn2>&) {}
  const char* InUseKey() const override { return "NinjaInUse"; }
};

}  // namespace nr
