// Ten minutes of simulated play in Truc1: running and jumping, deaths and rebirths, finishes and
// restarts of the level, with the event log bounded as in the window. The heap in use at the end
// is no larger than after the first rounds (pools and caches have grown by then), and nothing
// logged an error on the way.
#include <malloc.h>

#include <algorithm>
#include <cstdio>

#include "../flow/FlowFixture.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live heap bytes (its header does not come with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace nr::test {

namespace {

// Bytes the program holds on the heap right now.
size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

constexpr double kRoundSeconds = 30;
constexpr int kRounds = 20;  // ten minutes
constexpr int kWarmUpRounds = 3;
constexpr size_t kWindowEventLimit = 1000;
constexpr size_t kAllowedGrowth = size_t{256} << 10;

}  // namespace

class SoakTest : public FlowFixture {
 protected:
  // The heap in use without the event log, whose size swings with its bound.
  size_t HeapInUse() {
    rt().events().Clear();
    return HeapBytes();
  }
  // One round: the level from its start, a run to the right with jumps, two deaths with their
  // rebirths, the finish and its board; the next round restarts the level.
  void PlayOneRound() {
    const double start = rt().time().unscaledTime;
    rt().LoadScene("Truc1");
    Frames(1);
    hub = scene().FindWithTag("MainEventLog")->GetComponent<MainEventsLog>();
    ASSERT_TRUE(hub);
    Seconds(MainEventsLog::kFadeSeconds + 0.5);
    KeyDown("d");
    for (int i = 0; i < 8; ++i) {
      Tap("Space");
      Seconds(0.5);
    }
    KeyUp("d");
    for (int death = 0; death < 2; ++death) {
      scene().FindWithTag("Player")->SendMessage("NinjaDiesKillZone");
      Seconds(3.0);
    }
    hub->Finish(0);
    Seconds(7.0);
    Seconds(std::max(0.0, kRoundSeconds - (rt().time().unscaledTime - start)));
  }
};

TEST_F(SoakTest, TenMinutesOfPlayDoNotGrowTheHeap) {
  rt().events().SetLimit(kWindowEventLimit);
  size_t settled = 0;
  for (int round = 0; round < kRounds; ++round) {
    PlayOneRound();
    if (HasFatalFailure()) return;
    if (round + 1 == kWarmUpRounds) settled = HeapInUse();
  }
  const size_t end = HeapInUse();
  std::printf("heap in use after %d rounds: %zu bytes, at the end: %zu bytes\n", kWarmUpRounds, settled, end);
  EXPECT_LT(end, settled + kAllowedGrowth) << "the heap grew by " << (end - settled) << " bytes";
  EXPECT_EQ(rt().errorCount(), 0u);
  EXPECT_GE(prefs().GetInt("Chet"), kRounds) << "every round's deaths were counted";
  EXPECT_GT(rt().time().unscaledTime, kRounds * kRoundSeconds - 1);
}

}  // namespace nr::test
