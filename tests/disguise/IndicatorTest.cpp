// The hub's time indicators: each started fill jumps to full and empties linearly over its duration,
// stops at 0, restarts from full, freezes while paused; the Check gauge fills by frame time and
// stays full once held past its time; a death clears everything.
#include "DisguiseFixture.h"

namespace nr::test {

class IndicatorTest : public DisguiseFixture {
 protected:
  // One indicator as pointers to members of the hub: the call that starts it, its image, its
  // running flag and the last fraction it wrote. The tests can then treat all indicators alike.
  struct Row {
    const char* name;
    void (MainEventsLog::*start)(float);
    Ref<Image> MainEventsLog::*image;
    bool MainEventsLog::*running;
    float MainEventsLog::*last;
  };
  // The order matters, because the skills test picks the first three rows by index. The shuriken
  // and the sword name the same last fraction, colF.
  static constexpr Row kRows[] = {
      {"dash", &MainEventsLog::DashCoolDownFill, &MainEventsLog::DashCoolDown, &MainEventsLog::isDashFill,
       &MainEventsLog::colD},
      {"shuriken", &MainEventsLog::FiCoolDownFill, &MainEventsLog::FiCoolDown, &MainEventsLog::isFiFill,
       &MainEventsLog::colF},
      {"sword", &MainEventsLog::FiCoolDownFill2, &MainEventsLog::FiCoolDown2, &MainEventsLog::isFiFill2,
       &MainEventsLog::colF},
      {"disguise cooldown", &MainEventsLog::TransCoolDownFill, &MainEventsLog::TransCoolDown,
       &MainEventsLog::isTransFill, &MainEventsLog::colT},
      {"disguise time", &MainEventsLog::Trans2CoolDownFill, &MainEventsLog::Trans2CoolDown,
       &MainEventsLog::isTrans2Fill, &MainEventsLog::colT2},
  };
};

TEST_F(IndicatorTest, EachFillEmptiesLinearlyOverItsDurationAndClearsAtZero) {
  Start();
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    std::invoke(r.start, *hub, 2.0f);
    // One frame uses up at most 1/120 of a 2 s fill, so the image is still within 0.02 of full.
    Frames(1);
    EXPECT_NEAR(Fill(hub->*r.image), 1, 0.02f) << "full at the start";
    // After 0.5 of 2 s the fill stands at 1 - 0.25 = 0.75, and a second later at 0.25.
    Seconds(0.5);
    EXPECT_NEAR(Fill(hub->*r.image), 0.75f, 0.02f);
    EXPECT_NEAR(hub->*r.last, 0.75f, 0.02f);
    Seconds(1.0);
    EXPECT_NEAR(Fill(hub->*r.image), 0.25f, 0.02f);
    // Restarted while a quarter is left and with another duration, so neither the old fraction nor
    // the old length may carry over.
    std::invoke(r.start, *hub, 1.0f);
    Frames(1);
    EXPECT_NEAR(Fill(hub->*r.image), 1, 0.02f) << "a restart begins again from full with the new duration";
    Seconds(0.5);
    EXPECT_NEAR(Fill(hub->*r.image), 0.5f, 0.03f);
    Seconds(0.6);
    EXPECT_EQ(Fill(hub->*r.image), 0);
    EXPECT_FALSE(hub->*r.running);
    // The fraction may end a little below zero, whereas the image must read exactly 0.
    EXPECT_LE(hub->*r.last, 0);
  }
}

TEST_F(IndicatorTest, TheShurikenFillsShareTheirLastFractionButEachDrivesItsOwnImage) {
  Start();
  hub->FiCoolDownFill(4);
  Seconds(1);
  hub->FiCoolDownFill2(1);
  Seconds(0.5);
  // 1.5 of 4 s have gone, so 1 - 0.375 = 0.625 remains; the second fill has used 0.5 of its 1 s.
  // If the images were drawn from the shared fraction afterwards, both would show the same.
  EXPECT_NEAR(Fill(hub->FiCoolDown), 0.625f, 0.02f);
  EXPECT_NEAR(Fill(hub->FiCoolDown2), 0.5f, 0.03f);
  EXPECT_NEAR(hub->colF, Fill(hub->FiCoolDown2), 1e-4f) << "the later of the two writes it";
}

TEST_F(IndicatorTest, AZeroLengthFillIsEmptyAtOnce) {
  Start();
  hub->DashCoolDownFill(0);
  Frames(1);
  EXPECT_EQ(Fill(hub->DashCoolDown), 0);
  EXPECT_FALSE(hub->isDashFill);
}

TEST_F(IndicatorTest, TheSkillsStartTheirOwnFills) {
  Start();
  Tap("l");
  Tap("Return");
  Tap("quote");
  Frames(30);
  for (const Row& r : {kRows[0], kRows[1], kRows[2]}) {
    SCOPED_TRACE(r.name);
    // A short cooldown may already have run out after 30 frames, so an empty image is accepted as
    // well as a running fill.
    EXPECT_TRUE(hub->*r.running || Fill(hub->*r.image) == 0);
    EXPECT_LT(Fill(hub->*r.image), 1);
  }
  // Half a second takes less than a tenth only if the cooldown is longer than 5 s.
  EXPECT_GT(Fill(hub->DashCoolDown), 0.9f) << "the dash cools down for many seconds";
}

TEST_F(IndicatorTest, PausingFreezesTheFillsAndTheGauge) {
  Start();
  hub->DashCoolDownFill(2);
  hub->FiGPress(3);
  Seconds(0.5);
  const float dash = Fill(hub->DashCoolDown), gauge = Fill(hub->fiGSlide1);
  hub->Pause();
  // Unpaused, this second would take the dash from about 0.75 to 0.25 and the gauge from about
  // 0.17 to 0.5.
  Seconds(1);
  EXPECT_EQ(Fill(hub->DashCoolDown), dash);
  EXPECT_EQ(Fill(hub->fiGSlide1), gauge);
  hub->Resume();
}

TEST_F(IndicatorTest, TheGaugeFillsByFrameTimeStaysFullPastItsTimeAndNeedsTheMoney) {
  Start();
  hub->FiGPress(2);
  Seconds(1);
  EXPECT_NEAR(Fill(hub->fiGSlide1), 0.5f, 0.02f);
  EXPECT_NEAR(Fill(hub->fiGSlide2), 0.5f, 0.02f);
  Seconds(2);
  // Three seconds of a two-second gauge would be 1.5 without the limit.
  EXPECT_EQ(Fill(hub->fiGSlide1), 1) << "clamped";
  hub->FiGRelease();
  EXPECT_FALSE(Shown("Canvas/PlayButton/CheckGauge/Border"));
  EXPECT_EQ(hub->FiGAdd, 0);

  hub->coin = 0;
  // The coins were set directly, so the hub is made to judge the new amount before the press.
  hub->CheckEnough();
  hub->FiGPress(2);
  EXPECT_FALSE(hub->fiGing);
  EXPECT_FALSE(Shown("Canvas/PlayButton/CheckGauge/Border"));
}

TEST_F(IndicatorTest, ADeathClearsEveryFillAndBringsTheSkillButtonsBack) {
  Start();
  // Five seconds each, so no fill can run out by itself in the two frames before the death.
  for (const Row& r : kRows) std::invoke(r.start, *hub, 5.0f);
  hub->BienHinh(true);
  hub->FiGPress(3);
  Frames(2);
  hub->PlayerDied("");
  // No frame runs in between: the death must clear the images itself and not leave it to a later
  // update.
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(hub->*r.running);
    EXPECT_EQ(Fill(hub->*r.image), 0);
  }
  EXPECT_TRUE(Shown("Canvas/PlayButton/Skill"));
  EXPECT_FALSE(hub->Trans2CoolDown->gameObject().activeSelf());
  EXPECT_FALSE(hub->fiGing);
}

}  // namespace nr::test
