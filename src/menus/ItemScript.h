#pragma once
// A shop entry: one costume or disguise shape with its price. Its badges show whether it is in use,
// owned or for sale; choosing it passes it to the shop's confirm button. `ItemScript` serves the
// disguise shop ("TransInUse"), `ItemScript2` the costume shop ("NinjaInUse").
#include <string>

#include "platform/core/Component.h"

namespace nr {

class ChoiseBtn;
class Text;

class ItemScript : public Component {
  NR_COMPONENT(ItemScript, Component)

 public:
  static void Reflect(TypeBuilder<ItemScript>& t);

  Ref<ChoiseBtn> choiseButton;
  Ref<GameObject> quangSang;
  Ref<GameObject> tPrice, tBuyed, tInUse;
  std::string itemName;
  int price = 0;
  std::string inUse;
  int coin = 0;
  Ref<Text> priceText;
  std::string specChar;

  void OnEnable() override;
  void Reset();
  void Sellect();

  // The store key that names the item in use in this entry's shop.
  virtual const char* InUseKey() const { return "TransInUse"; }
};

class ItemScript2 : public ItemScript {
  NR_COMPONENT(ItemScript2, ItemScript)

 public:
  static void Reflect(TypeBuilder<ItemScript2>&) {}
  const char* InUseKey() const override { return "NinjaInUse"; }
};

}  // namespace nr
