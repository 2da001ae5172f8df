#include "platform/render/SdlMemory.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#ifdef __linux__
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace nr {

#ifdef __linux__
namespace {

constexpr size_t kLargePage = size_t{2} << 20;
constexpr size_t kLargeAllocation = kLargePage;  // and more: mapped on its own

// The mapped blocks by address, with their sizes. Blocks start on a large page's boundary, so a
// free of anything else (almost every free) is told apart without the lock.
// Never destroyed: SDL may free after static destructors have run.
std::mutex& MappedLock() {
  static auto* m = new std::mutex;
  return *m;
}
std::unordered_map<void*, size_t>& Mapped() {
  static auto* m = new std::unordered_map<void*, size_t>;
  return *m;
}

void* MapLarge(size_t bytes) {
  const size_t size = (bytes + kLargePage - 1) & ~(kLargePage - 1);
  // Over-map by a large page and cut the ends off, so the block starts on a boundary.
  void* raw = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t aligned = (start + kLargePage - 1) & ~(uintptr_t{kLargePage} - 1);
  if (aligned > start) munmap(raw, aligned - start);
  if (const uintptr_t tail = start + size + kLargePage - (aligned + size); tail > 0)
    munmap(reinterpret_cast<void*>(aligned + size), tail);
  void* block = reinterpret_cast<void*>(aligned);
  madvise(block, size, MADV_HUGEPAGE);  // a hint: where refused, the pages are small
  try {
    std::lock_guard<std::mutex> lock(MappedLock());
    Mapped().emplace(block, size);
  } catch (...) {
    munmap(block, size);
    return nullptr;
  }
  return block;
}

// The mapped size of `p`, or 0 when it came from the C library.
size_t MappedSize(void* p) {
  if (!p || (reinterpret_cast<uintptr_t>(p) & (kLargePage - 1)) != 0) return 0;
  std::lock_guard<std::mutex> lock(MappedLock());
  auto it = Mapped().find(p);
  return it == Mapped().end() ? 0 : it->second;
}

void FreeBlock(void* p) {
  if (p && (reinterpret_cast<uintptr_t>(p) & (kLargePage - 1)) == 0) {
    size_t size = 0;
    {
      std::lock_guard<std::mutex> lock(MappedLock());
      if (auto it = Mapped().find(p); it != Mapped().end()) {
        size = it->second;
        Mapped().erase(it);
      }
    }
    if (size > 0) {
      munmap(p, size);
      return;
    }
  }
  std::free(p);
}

void* Allocate(size_t bytes) { return bytes >= kLargeAllocation ? MapLarge(bytes) : std::malloc(bytes); }

void* AllocateCleared(size_t count, size_t each) {
  if (each != 0 && count > SIZE_MAX / each) return nullptr;
  const size_t bytes = count * each;
  return bytes >= kLargeAllocation ? MapLarge(bytes) : std::calloc(count, each);  // mappings come zeroed
}

void* Reallocate(void* p, size_t bytes) {
  const size_t old = MappedSize(p);
  if (old == 0 && bytes < kLargeAllocation) return std::realloc(p, bytes);
  if (!p) return Allocate(bytes);
  void* moved = Allocate(bytes);
  if (!moved) return nullptr;
  // A block from the C library reports no size: copy what it holds at most.
  const size_t keep = old > 0 ? old : malloc_usable_size(p);
  std::memcpy(moved, p, keep < bytes ? keep : bytes);
  FreeBlock(p);
  return moved;
}

}  // namespace

SdlMemoryFunctions LargePageSdlMemory() { return {Allocate, AllocateCleared, Reallocate, FreeBlock}; }
#else
SdlMemoryFunctions LargePageSdlMemory() { return {std::malloc, std::calloc, std::realloc, std::free}; }
#endif

bool UseLargePagesForSdl() {
#ifdef __linux__
  const SdlMemoryFunctions f = LargePageSdlMemory();
  return SDL_SetMemoryFunctions(f.allocate, f.allocateCleared, f.reallocate, f.free) == 0;
#else
  return false;
#endif
}

}  // namespace nr
