#pragma once
// A bit of scenery that answers the hero's disguise: with a pumpkin disguise chosen ("TransInUse" is
// "bienhinh_bingo" or "bienhinh_bingo2") the pumpkin heads show, otherwise the ordinary ones.
#include "platform/core/Component.h"

namespace nr {

class DauBiNgo : public Component {
  NR_COMPONENT(DauBiNgo, Component)

 public:
  static void Reflect(TypeBuilder<DauBiNgo>& t) {
    t.Field("dauThuong", &DauBiNgo::dauThuong).Field("dauBiNgo", &DauBiNgo::dauBiNgo);
  }

  Ref<GameObject> dauThuong;  // the ordinary heads
  Ref<GameObject> dauBiNgo;   // the pumpkin heads

  void Start() override;
};

}  // namespace nr
