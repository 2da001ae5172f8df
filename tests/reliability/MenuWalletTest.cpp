// The main menu's rewards on a wallet at the top of the int range keep it there.
#include <limits>

#include "../menus/MenuFixture.h"

namespace nr::test {

class MenuWalletTest : public MenuFixture {};

TEST_F(MenuWalletTest, VideoAndGiftRewardsOnAFullWalletKeepItFull) {
  constexpr int kMax = std::numeric_limits<int>::max();
  Returning();
  prefs().SetInt("Coin", kMax - 5);
  prefs().SetInt("DM", kMax);
  OpenMenu();
  ASSERT_TRUE(menu());
  menu()->CompleteMethod(true);
  EXPECT_EQ(prefs().GetInt("Coin"), kMax);
  EXPECT_EQ(prefs().GetInt("DM"), kMax);
  menu()->ShowComplete();
  EXPECT_EQ(prefs().GetInt("Coin"), kMax);
  EXPECT_EQ(prefs().GetInt("DM"), kMax);
}

}  // namespace nr::test
