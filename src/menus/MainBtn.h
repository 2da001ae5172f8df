#pragma once
// A tab switch between panels: `HireAndShow` shows every object of `ShowItem` and hides every
// object of `HireItems` (empty entries are skipped).
#include <vector>

#include "platform/core/Component.h"

namespace nr {

class MainBtn : public Component {
  NR_COMPONENT(MainBtn, Component)

 public:
  static void Reflect(TypeBuilder<MainBtn>& t) {
    t.Field("ShowItem", &MainBtn::ShowItem).Field("HireItems", &MainBtn::HireItems).Method("HireAndShow", &MainBtn::HireAndShow);
  }

  std::vector<Ref<GameObject>> ShowItem;
  std::vector<Ref<GameObject>> HireItems;

  void HireAndShow() {
    for (const Ref<GameObject>& go : ShowItem)
      if (GameObject* g = go.get()) g->SetActive(true);
    for (const Ref<GameObject>& go : HireItems)
      if (GameObject* g = go.get()) g->SetActive(false);
  }
};

}  // namespace nr
