#include "platform/core/Object.h"

namespace nr {

namespace {
std::vector<uint32_t>& FreeList() {
  // Never destroyed: objects may die during static destruction at exit.
  static auto* list = new std::vector<uint32_t>();
  return *list;
}
}  // namespace

std::vector<uint32_t>& ObjectSlots::gens() {
  static auto* g = new std::vector<uint32_t>();
  table_ = g;
  return *g;
}

uint32_t ObjectSlots::Acquire(uint32_t& generation) {
  auto& g = gens();
  auto& free = FreeList();
  uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = static_cast<uint32_t>(g.size());
    g.push_back(1);
  }
  generation = g[slot];
  return slot;
}

void ObjectSlots::Release(uint32_t slot) {
  auto& g = gens();
  if (slot >= g.size()) return;
  ++g[slot];  // every Ref to the old occupant now reads as null
  FreeList().push_back(slot);
}

}  // namespace nr
