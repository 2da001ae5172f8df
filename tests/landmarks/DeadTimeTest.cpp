// Self-destruct timers and the finish board's counting lines, on a small JSON scene.
#include "GameFixture.h"
#include "level/FinishAnim.h"
#include "platform/ui/TextMesh.h"

namespace nr::test {
namespace {

// Both tests load the same small scene and watch it from outside, by looking objects up by path,
// reading their text and counting entries in the runtime's event log. Timed removal is checked
// just before and just after it is due. The board is driven through SendMessage, and its ticks
// show when a line passed its previous mark.
class DeadTimeTest : public GameFixture {
 protected:
  void SetUp() override { LoadTestFile("landmarks/deadtime.json"); }
  size_t Ticks() {
    size_t n = 0;
    // Adds 1 for each matching entry over the whole log, so the result is a running total for the
    // test.
    for (const auto& e : rt().events().events()) n += e["kind"] == "sound" && e["source"] == "Board/Tick";
    return n;
  }
  std::string TextOf(const std::string& path) { return Get<TextMesh>(path)->text; }
};

TEST_F(DeadTimeTest, RemovesItsObjectOrItsWholeTopLevelObjectOnTime) {
  Seconds(0.45);
  EXPECT_TRUE(Find("Other/Smoke"));
  Seconds(0.15);
  EXPECT_FALSE(Find("Other/Smoke")) << "0.5 s: just the object itself";
  EXPECT_TRUE(Find("Other"));

  // 0.6 s have passed already, so this reaches 1.4 s and the next step 1.55 s, either side of the
  // 1.5 s limit.
  Seconds(0.8);
  EXPECT_TRUE(Find("Root/Arm/Spark"));
  Seconds(0.15);
  EXPECT_FALSE(Find("Root")) << "the default 1.5 s, then the top-level object, children and all";
  EXPECT_FALSE(Find("Root/Arm"));
  EXPECT_FALSE(Find("Root/Arm/Spark"));
}

TEST_F(DeadTimeTest, TheFinishBoardTicksOnlyWhenALineRises) {
  Frames(1);
  FinishAnim* board = Get<FinishAnim>("Board");
  EXPECT_EQ(board->lifet.get(), Get<TextMesh>("Board/Life"));
  EXPECT_EQ(board->completet.get(), Get<TextMesh>("Board/Completed"));
  EXPECT_EQ(TextOf("Board/Life"), "");
  EXPECT_EQ(TextOf("Board/Kill"), "");
  EXPECT_EQ(TextOf("Board/Collect"), "");
  EXPECT_EQ(TextOf("Board/Completed"), "Completed");

  GameObject& go = *Find("Board");
  go.SendMessage("UpdateLifeDisplay", 2);
  EXPECT_EQ(TextOf("Board/Life"), "2/3");
  EXPECT_EQ(Ticks(), 1u);
  // A fall from 2 to 1 rewrites the text but makes no tick, and tg1 keeps the highest value.
  go.SendMessage("UpdateLifeDisplay", 1);
  EXPECT_EQ(TextOf("Board/Life"), "1/3") << "the text follows, the mark stays";
  EXPECT_EQ(Ticks(), 1u);
  EXPECT_EQ(board->tg1, 2);

  go.SendMessage("UpdateKillDisplay", 3);
  go.SendMessage("UpdateKillDisplay", 3);
  go.SendMessage("UpdateCollectDisplay", 1);
  go.SendMessage("KillTextUpdate");
  // One tick from the life line, one from the first kill update and one from the collect update;
  // the repeated 3 and KillTextUpdate add none.
  EXPECT_EQ(Ticks(), 3u);
  EXPECT_EQ(board->tg2, 3);
  EXPECT_EQ(board->tg3, 1);
  EXPECT_EQ(TextOf("Board/Kill"), "") << "the kill and collect lines only tick";
  EXPECT_EQ(TextOf("Board/Collect"), "");
}

}  // namespace
}  // namespace nr::test
