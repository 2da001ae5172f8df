// Reading a preference file costs time in proportion to its size, however many keys it holds.
#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "platform/store/PrefCodec.h"

namespace nr {
namespace {

std::string FileWithKeys(int count) {
  store::PrefEntries entries;
  for (int i = 0; i < count; ++i) entries.emplace("key" + std::to_string(i), store::PrefValue(i));
  return store::EncodeEntries(entries);
}

// The best of a few runs, in seconds, of decoding `text`, which must succeed.
double DecodeSeconds(const std::string& text, std::size_t expectedKeys) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    store::PrefEntries entries;
    const auto start = std::chrono::steady_clock::now();
    const auto problem = store::DecodeEntries(text, entries);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    EXPECT_FALSE(problem.has_value()) << *problem;
    EXPECT_EQ(entries.size(), expectedKeys);
  }
  return best;
}

TEST(PrefCodecScale, TenTimesTheKeysTakeAboutTenTimesAsLong) {
  constexpr int kSmall = 5000;
  const double small = DecodeSeconds(FileWithKeys(kSmall), kSmall);
  const double large = DecodeSeconds(FileWithKeys(kSmall * 10), kSmall * 10);
  // Linear work gives about 10; work that grows with the square of the keys gives about 100.
  EXPECT_LT(large / small, 30.0) << "5,000 keys: " << small << " s, 50,000 keys: " << large << " s";
}

}  // namespace
}  // namespace nr
