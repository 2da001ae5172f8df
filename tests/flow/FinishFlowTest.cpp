// The finish sequence: the saved result, the darkening and the finish board with its entrance.
#include "FlowFixture.h"

namespace nr::test {

namespace {
// Calls the hub's Finish and checks its two results: the prefs it writes at once and the timed
// screens that follow. The kind passed in is kept in kieucong and decides both the delays and the
// board's entrance state. Each case calls Start again, so no board or saved result carries over
// from the one before.
constexpr const char* kBoard = "Canvas/FinishCavas";
constexpr const char* kFader = "Canvas/BlackScene";
}  // namespace

class FinishFlowTest : public FlowFixture {};

TEST_F(FinishFlowTest, TheBoardComesAfterTheDarkeningWithTheEntranceOfItsKind) {
  const struct {
    int kind;
    double darkAt, boardAt;
    const char* entrance;
  } cases[] = {{0, 3, 4, "Enter"}, {1, 3, 4, "EnterGate"}, {2, 6, 7, "EnterGate"}};
  for (const auto& c : cases) {
    Start();
    Seconds(1.5);  // past the opening fade
    ASSERT_FALSE(Shown(kFader));
    hub->Finish(c.kind);
    EXPECT_EQ(hub->kieucong, c.kind);
    // The waits add up to a check on either side of each moment: for kind 0 they fall 2.95, 3.05,
    // 3.95 and 4.05 s after Finish.
    Seconds(c.darkAt - 0.05);
    EXPECT_FALSE(Shown(kFader)) << c.kind;
    Seconds(0.1);
    EXPECT_TRUE(Shown(kFader)) << c.kind;
    EXPECT_EQ(State(kFader), "Darken") << c.kind;
    Seconds(c.boardAt - c.darkAt - 0.1);
    EXPECT_FALSE(Shown(kBoard)) << c.kind;
    Seconds(0.1);
    EXPECT_TRUE(Shown(kBoard)) << c.kind;
    EXPECT_EQ(State(kBoard), c.entrance) << c.kind;
    EXPECT_FLOAT_EQ(rt().time().timeScale, 1.0f);
    Seconds(1.0);
    EXPECT_TRUE(Shown("Canvas/FinishCavas/Box/NextLevel")) << "every button is in place after the entrance";
    EXPECT_TRUE(Shown("Canvas/FinishCavas/Box/Home"));
  }
}

TEST_F(FinishFlowTest, TheScrollRecordIsTheBestAndTheWalletAndNextLevelAreSaved) {
  const struct {
    int best, picked, stored;
  } cases[] = {{3, 2, 3}, {1, 2, 2}, {0, 0, 0}};
  for (const auto& c : cases) {
    Start([&](PrefStore& p) {
      p.SetInt("Truc1Scroll", c.best);
      // Removed so that the 1 found afterwards must have been written by this Finish.
      p.DeleteKey("Truc2");
    });
    for (int i = 0; i < c.picked; ++i) hub->AnScroll();
    hub->coin = 4321;
    hub->dM = 12;
    hub->Finish(0);
    EXPECT_EQ(prefs().GetInt("Truc1Scroll"), c.stored) << c.best << " then " << c.picked;
    EXPECT_EQ(prefs().GetInt("Truc2"), 1);
    EXPECT_EQ(prefs().GetInt("Coin"), 4321);
    EXPECT_EQ(prefs().GetInt("DM"), 12);
  }
}

}  // namespace nr::test
