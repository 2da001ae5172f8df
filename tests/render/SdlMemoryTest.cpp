// SDL's allocations through the large-page functions: large blocks come cleared, keep what they
// hold when they grow or shrink across the large size, and small ones behave as the C library's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/render/SdlMemory.h"

namespace nr {
namespace {

TEST(SdlMemoryTest, BlocksKeepTheirBytesAcrossTheLargeSize) {
  const SdlMemoryFunctions m = LargePageSdlMemory();
  constexpr size_t kSmall = 1000, kLarge = size_t{5} << 20;
  auto* cleared = static_cast<uint8_t*>(m.allocateCleared(kLarge / 4, 4));
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared[0] | cleared[kLarge / 2] | cleared[kLarge - 1], 0);
  m.free(cleared);

  const std::pair<size_t, size_t> moves[] = {{kSmall, kLarge}, {kLarge, kSmall}, {kLarge, 2 * kLarge}, {kSmall, 2 * kSmall}};
  for (const auto& [from, to] : moves) {
    SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
    auto* p = static_cast<uint8_t*>(m.allocate(from));
    ASSERT_TRUE(p);
    for (size_t i = 0; i < from; ++i) p[i] = static_cast<uint8_t>(i * 7);
    auto* q = static_cast<uint8_t*>(m.reallocate(p, to));
    ASSERT_TRUE(q);
    const size_t kept = from < to ? from : to;
    bool same = true;
    for (size_t i = 0; i < kept; ++i) same = same && q[i] == static_cast<uint8_t>(i * 7);
    EXPECT_TRUE(same);
    q[to - 1] = 1;  // the whole new size is usable
    m.free(q);
  }
  void* fresh = m.reallocate(nullptr, kLarge);
  ASSERT_TRUE(fresh);
  m.free(fresh);
  m.free(nullptr);
}

}  // namespace
}  // namespace nr
