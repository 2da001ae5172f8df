// Reading a preference file costs time in proportion to its size, however many keys it holds.
#include <time.h>

#include <algorithm>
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

// Processor time of this thread, so that other work on a busy machine does not count.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The best of a few runs, in seconds, of decoding `text`, which must succeed.
double DecodeSeconds(const std::string& text, std::size_t expectedKeys) {
  double best = 1e9;
  for (int run = 0; run < 5; ++run) {
    store::PrefEntries entries;
    const double start = ThreadSeconds();
    const auto problem = store::DecodeEntries(text, entries);
    best = std::min(best, ThreadSeconds() - start);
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
