#pragma once
// The level's shuriken pool, on the object tagged "Pool": fixed rings of left-flying and
// right-flying shurikens that throws reuse in turn. The pool never grows: when every shuriken of a
// ring is in flight, the oldest is taken again.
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

  void Start() override;

  // The next shuriken of each ring; null only for an empty ring.
  GameObject* GetFiL() { return Next(FiL, l); }
  GameObject* GetFiR() { return Next(FiR, r); }

 private:
  static GameObject* Next(std::vector<Ref<GameObject>>& ring, int& cursor);
};

}  // namespace nr
