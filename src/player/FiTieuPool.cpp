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

}  // namespace nr
