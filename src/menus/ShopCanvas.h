#pragma once
// An item shop's panel (`ShopCanvas` for one shop, its twin `ShopCanvas2` for the other): each time
// it is shown it shows the wallet and hides the confirm button until an item is chosen; at start
// its item list slides in from `beginvalue`.
#include "platform/core/Component.h"

namespace nr {

class RectTransform;
class Text;

class ShopCanvas : public Component {
  NR_COMPONENT(ShopCanvas, Component)

 public:
  static void Reflect(TypeBuilder<ShopCanvas>& t);

  static constexpr float kSlideSeconds = 1;

  Ref<Text> coinText, dmText;
  Ref<RectTransform> content;
  Ref<GameObject> choiseBtn;
  int coin = 0, dm = 0;
  int beginvalue = 0;

  void OnEnable() override;
  void Start() override;
  void SlideLevel(float x);
  // Shows the wallet as stored now and saves it.
  void RefreshAndSave();

 private:
  void ShowWallet();
};

class ShopCanvas2 : public ShopCanvas {
  NR_COMPONENT(ShopCanvas2, ShopCanvas)

 public:
  static void Reflect(TypeBuilder<ShopCanvas2>&) {}
};

}  // namespace nr
