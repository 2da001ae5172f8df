// Stored counters and currencies may hold any int: arithmetic on them stops at the int range
// instead of wrapping (a death counter at its maximum, a wallet at either end).
#include <limits>

#include "../flow/FlowFixture.h"

namespace nr::test {

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
}  // namespace

class SavedCountersTest : public FlowFixture {
 protected:
  void StartWith(int chet, int coin, int dm) {
    Start([&](PrefStore& p) {
      p.SetInt("Chet", chet);
      p.SetInt("Coin", coin);
      p.SetInt("DM", dm);
    });
  }
};

TEST_F(SavedCountersTest, ADeathAtTheLargestCountsStaysThere) {
  StartWith(kMax, kMax, kMax);
  hub->Life = 1;
  hub->PlayerDied("");
  EXPECT_EQ(prefs().GetInt("Chet"), kMax);
  EXPECT_EQ(prefs().GetInt("Coin"), kMax);
  hub->HetMang();
  Seconds(0.8);
  EXPECT_EQ(TextAt("Canvas/HoiSinhCanvas/Box/mangchet"), "You have died 2147483647 times");
}

TEST_F(SavedCountersTest, PickupsOnAFullWalletKeepItFull) {
  StartWith(0, kMax - 1, kMax);
  hub->minCoinTo = hub->maxCoinTo = 500;
  hub->minDM = hub->maxDM = 9;
  hub->AnTien(1, hero()->transform());
  hub->AnDM(hero()->transform());
  EXPECT_EQ(hub->coin, kMax);
  EXPECT_EQ(hub->dM, kMax);
  EXPECT_EQ(TextAt("Canvas/HUD/Coins/CoinText"), "2147483647");
}

TEST_F(SavedCountersTest, PayingFromTheEmptiestWalletDoesNotWrap) {
  StartWith(0, kMin + 10, kMin);
  hub->checkCoin = 300;
  hub->checkDm = 3;
  hub->TruPhiCheck();
  EXPECT_EQ(hub->coin, kMin);
  EXPECT_EQ(hub->dM, kMin);
  hub->checkCoin = kMin;  // a price of the most negative int is a refund, which stops at the top
  hub->coin = 5;
  hub->TruPhiCheck();
  EXPECT_EQ(hub->coin, kMax);
}

}  // namespace nr::test
