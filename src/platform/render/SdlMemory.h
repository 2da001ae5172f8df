#pragma once
// SDL's large allocations (surfaces and the software renderer's textures: the art, megabytes each)
// in memory mapped for them alone, in 2 MB pages where the system allows. Clearing and first
// writing a fresh 16 MB atlas page otherwise takes some 4,000 page faults; in large pages, eight.
// Smaller allocations go to the C library as before.
#include <cstddef>

namespace nr {

// The functions it installs (the C library's where large pages are not supported).
struct SdlMemoryFunctions {
  void* (*allocate)(size_t);
  void* (*allocateCleared)(size_t, size_t);
  void* (*reallocate)(void*, size_t);
  void (*free)(void*);
};
SdlMemoryFunctions LargePageSdlMemory();

// Call first thing in main, before any SDL call allocates (SDL must free with the functions it
// allocated with). False, changing nothing, where this is not supported or SDL refused.
bool UseLargePagesForSdl();

}  // namespace nr
