#pragma once
// The level's shuriken pool, on the object tagged "Pool": fixed rings of left-flying and
// right-flying shurikens that throws reuse in turn. This holds the pool's data; handing out
// shurikens comes with the throw.
#include <vector>

#include "platform/core/Component.h"

namespace nr {

class FiTieuPool : public Component {
  NR_COMPONENT(FiTieuPool, Component)

 public:
  static void Reflect(TypeBuilder<FiTieuPool>& t);

  std::vector<Ref<GameObject>> FiL;  // left-flying shurikens
  std::vector<Ref<GameObject>> FiR;  // right-flying shurikens
  Ref<GameObject> GoldFiL;
  Ref<GameObject> GoldFiR;
  int l = 0;  // next left-flying shuriken
  int r = 0;  // next right-flying shuriken
};

}  // namespace nr
