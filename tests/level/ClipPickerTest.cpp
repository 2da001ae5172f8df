// Picking clips that avoid the last two picks, also from lists too short for that.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "level/ClipPicker.h"
#include "platform/core/Random.h"

namespace nr {

TEST(ClipPickerTest, NoRepeatAvoidsTheLastTwoAndShortListsStillPick) {
  struct Case {
    int count;
    int avoidLast;  // how many of the previous picks a pick differs from
  };
  for (const Case c : {Case{5, 2}, Case{3, 2}, Case{2, 1}, Case{1, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.count);
    Random random(7);
    int older = 0, newer = 0;
    std::vector<int> picks;
    for (int i = 0; i < 200; ++i) {
      const int pick = ClipPicker::NoRepeat(random, c.count, older, newer);  // must return
      ASSERT_GE(pick, 0);
      ASSERT_LT(pick, std::max(c.count, 1));
      EXPECT_EQ(newer, pick);
      picks.push_back(pick);
    }
    for (size_t i = 2; i < picks.size(); ++i) {
      if (c.avoidLast >= 1) {
        EXPECT_NE(picks[i], picks[i - 1]);
      }
      if (c.avoidLast >= 2) {
        EXPECT_NE(picks[i], picks[i - 2]);
      }
    }
  }
}

TEST(ClipPickerTest, RandomOfAnEmptyListIsNoClip) {
  Random random(1);
  EXPECT_EQ(ClipPicker::Random(random, {}), nullptr);
  EXPECT_EQ(ClipPicker::Any(random, 0), 0);
}

}  // namespace nr
