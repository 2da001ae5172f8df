/*
 * Hands out pooled shurikens in turn; each ring has its own cursor, which Start sets back to 0.
 */
#include "player/FiTieuPool.h"

#include "platform/core/GameObject.h"

namespace nr {

void FiTieuPool::Reflect(TypeBuilder<FiTieuPool>& t) {
  t.Field("FiL", &FiTieuPool::FiL)
      .Field("FiR", &FiTieuPool::FiR)
      .Field("GoldFiL", &FiTieuPool::GoldFiL)
      .Field("GoldFiR", &FiTieuPool::GoldFiR)
      .Field("l", &FiTieuPool::l)
      .Field("r", &FiTieuPool::r);
}

void FiTieuPool::Start() { l = r = 0; }

GameObject* FiTieuPool::Next(std::vector<Ref<GameObject>>& ring, int& cursor) {
  if (ring.empty()) return nullptr;
  // After the last shuriken the cursor equals the ring's size and wraps here: a ring of 3 gives 0,
  // 1, 2, 0. The cursors are reflected fields, so a negative value is caught too.
  if (cursor < 0 || cursor >= static_cast<int>(ring.size())) cursor = 0;
  return ring[static_cast<size_t>(cursor++)].get();
}

}  // namespace nr
