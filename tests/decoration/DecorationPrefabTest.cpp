// The decoration prefabs as a level places them: the prayer wheel's turn rings its bell and shows a
// glint that hides itself, its bells stay upright on the turning drum; the arrival puff removes
// itself once its flakes have settled.
#include <string>

#include "GameFixture.h"

namespace nr::test {
namespace {

class DecorationPrefabTest : public GameFixture {
 protected:
  int Sounds(const std::string& source) {
    int n = 0;
    for (const auto& e : rt().events().events())
      if (e.value("kind", "") == "sound" && e.value("source", "") == source) ++n;
    return n;
  }
};

TEST_F(DecorationPrefabTest, APrayerWheelRingsEverySixteenSecondsWithAGlintThatHidesItself) {
  LoadScene("Nui1");
  const std::string wheel = "Decor/PrayerWheel1";
  Seconds(0.3);
  EXPECT_EQ(Sounds(wheel), 0);
  EXPECT_FALSE(Find(wheel + "/Glint")->activeSelf());
  Seconds(0.3);
  EXPECT_EQ(Sounds(wheel), 1) << "the bell half a second into the turn";
  EXPECT_TRUE(Find(wheel + "/Glint")->activeSelf());
  Seconds(0.7);
  EXPECT_FALSE(Find(wheel + "/Glint")->activeSelf()) << "the glint hid itself";
  EXPECT_NEAR(Find(wheel + "/Drum")->transform().rotation(), 45.0f * 1.3f, 2.0f);
  EXPECT_NEAR(Find(wheel + "/Drum/BellL")->transform().rotation(), 0.0f, 0.01f);
  Seconds(16);
  EXPECT_EQ(Sounds(wheel), 2);
}

TEST_F(DecorationPrefabTest, TheArrivalPuffRemovesItselfOnceItsFlakesHaveSettled) {
  LoadScene("Nui1");
  Frames(2);
  ASSERT_NE(Find("Decor/ArrivalSnow"), nullptr);
  Seconds(2.5);
  EXPECT_EQ(Find("Decor/ArrivalSnow"), nullptr);
}

}  // namespace
}  // namespace nr::test
