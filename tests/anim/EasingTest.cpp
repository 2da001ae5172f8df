// Easing curves: exact end points, known midpoints, names.
#include <gtest/gtest.h>

#include "platform/anim/Easing.h"

namespace nr {
namespace {

// Checks the curves through EaseValue and their names through EaseName and ParseEase. This table
// drives the checks shared by the listed curves, namely exact ends, clamping and the name round
// trip, so a curve left out of it gets none of them. Shape is pinned apart from that, by a few
// known values and by sampling the two back curves.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,   Ease::InCubic,    Ease::OutCubic,
    Ease::InOutCubic, Ease::InQuart,  Ease::OutQuart,   Ease::InOutQuart,  Ease::InSine,     Ease::OutSine,
    Ease::InOutSine, Ease::InExpo,    Ease::OutExpo,    Ease::InOutExpo,   Ease::InBack,     Ease::OutBack,
    Ease::InOutBack, Ease::InBounce,  Ease::OutBounce,  Ease::InOutBounce, Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic,
};

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndClampsProgress) {
  for (Ease e : kAll) {
    SCOPED_TRACE(EaseName(e));
    // Compared exactly, not within a tolerance: rounding in a formula must not leak into the end
    // points.
    EXPECT_EQ(EaseValue(e, 0), 0.0f);
    EXPECT_EQ(EaseValue(e, 1), 1.0f);
    EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
    // Continuous near the ends: no jump at the first or last step of a tween.
    EXPECT_NEAR(EaseValue(e, 0.001f), 0.0f, 0.02f);
    EXPECT_NEAR(EaseValue(e, 0.999f), 1.0f, 0.02f);
  }
}

TEST(EasingTest, KnownValues) {
  const struct {
    Ease e;
    float t, v;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},    {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutSine, 1.0f / 3, 0.5f}, {Ease::OutBounce, 0.5f, 0.765625f},
  };
  // Worked values: InOutCubic at 0.75 is 1 - (2 * 0.25)^3 / 2 = 0.9375, and OutSine at 1/3 is the
  // sine of 30 degrees, 0.5.
  for (const auto& c : cases) EXPECT_NEAR(EaseValue(c.e, c.t), c.v, 1e-5f) << EaseName(c.e) << " at " << c.t;
}

TEST(EasingTest, OutBackOvershootsAndInBackDipsBelowZero) {
  float maxOut = 0, minIn = 0;
  for (int i = 1; i < 100; ++i) {
    maxOut = std::max(maxOut, EaseValue(Ease::OutBack, i / 100.0f));
    minIn = std::min(minIn, EaseValue(Ease::InBack, i / 100.0f));
  }
  EXPECT_GT(maxOut, 1.05f);
  EXPECT_LT(minIn, -0.05f);
}

TEST(EasingTest, NamesRoundTripAndAcceptTheEasePrefix) {
  for (Ease e : kAll) {
    // Linear is also the first entry, so for that one only the returned true shows that parsing
    // worked.
    Ease parsed = Ease::Linear;
    ASSERT_TRUE(ParseEase(EaseName(e), parsed)) << EaseName(e);
    EXPECT_EQ(parsed, e);
  }
  Ease e = Ease::Linear;
  EXPECT_TRUE(ParseEase("easeOutQuad", e));
  EXPECT_EQ(e, Ease::OutQuad);
  EXPECT_TRUE(ParseEase("inoutsine", e));
  EXPECT_EQ(e, Ease::InOutSine);
  EXPECT_FALSE(ParseEase("OutWobble", e));
  // The prefix alone names no curve.
  EXPECT_FALSE(ParseEase("ease", e));
}

}  // namespace
}  // namespace nr
