// Each lost life removes one of the three icons.
#include "CompanionFixture.h"
#include "player/Life.h"

namespace nr::test {
namespace {

// The tests call LifeDown directly or by message, run a frame so the removal shows, and then look
// up the icons by path.
class LifeTest : public CompanionFixture {};

TEST_F(LifeTest, LifeDownRemovesTheIconForItsNumber) {
  // 1 takes the second icon and 2 the third; the other numbers tried, 0, 3 and -1, take the first.
  const struct {
    int i;
    const char* removed;
  } cases[] = {{1, "Lives/L2"}, {2, "Lives/L3"}, {0, "Lives/L1"}, {3, "Lives/L1"}, {-1, "Lives/L1"}};
  for (const auto& c : cases) {
    Load("companions.json");
    Get<Life>("Lives")->LifeDown(c.i);
    Frames(1);
    for (const char* icon : {"Lives/L1", "Lives/L2", "Lives/L3"})
      EXPECT_EQ(scene().FindByPath(icon) == nullptr, std::string(icon) == c.removed) << "LifeDown(" << c.i << ") " << icon;
  }
}

TEST_F(LifeTest, ARemovedIconIsNotRemovedTwice) {
  Load("companions.json");
  auto* life = Get<Life>("Lives");
  life->LifeDown(1);
  Frames(1);
  // The icon for 1 is already gone, so this call must do nothing; L1 surviving shows that no other
  // icon is taken instead.
  life->LifeDown(1);
  Find("Lives")->SendMessage("LifeDown", 2);
  Frames(1);
  EXPECT_EQ(scene().FindByPath("Lives/L3"), nullptr) << "the message reaches it by name";
  EXPECT_NE(scene().FindByPath("Lives/L1"), nullptr);
}

}  // namespace
}  // namespace nr::test
