// The timed lives counter: its first start, refills by the wall clock, its labels and bad stored times.
#include "GameFixture.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"
#include "progress/LivesManager.h"

namespace nr::test {

namespace {
// Each test freezes the wall clock at this moment, usually seeds the preferences with Stored, then
// calls Launch, which loads the scene and returns its LivesManager. The order matters, because the
// counter takes its state from the preferences when it starts. Two times are in play: Seconds runs
// the game so that the repeating checks fire, while clock().Advance moves the wall clock that
// refill times are measured against. Results are read from the fields, the stored preferences and
// the two labels.
constexpr int64_t kNow = 1'700'000'000;
}

class LivesManagerTest : public GameFixture {
 protected:
  LivesManagerTest() { rt().clock().Set(kNow); }

  // Stored state from an earlier launch: `lives` of 5, a refill due at `refillAt` ("0": none).
  void Stored(int lives, const std::string& refillAt, const std::string& unlimitedUntil = "0") {
    // Marks the first start as done, so the values below count as saved state and are not replaced
    // by full lives.
    prefs().SetInt(LivesManager::ID_FIRST_TIME, 1);
    prefs().SetInt(LivesManager::ID_CURRENT_LIVES, lives);
    // Times are stored as decimal text in whole seconds, the form std::to_string(kNow + 100)
    // gives.
    prefs().SetString(LivesManager::ID_REGENERATION_TIMESTAMP, refillAt);
    prefs().SetString(LivesManager::ID_UNLIMITED_TIMESTAMP, unlimitedUntil);
    prefs().SetInt(LivesManager::ID_EXTRA_LIVE_SLOTS, 0);
  }
  LivesManager* Launch() {
    LoadTestFile("flow/lives.json");
    // One frame lets the manager start and write its labels, which tests read straight after
    // Launch.
    Frames(1);
    return Get<LivesManager>("Lives");
  }
  std::string Label(const char* name) { return Get<Text>(std::string("Canvas/") + name)->text; }
  // Looks in plain logs and errors alike, so a test depends on the wording and not on the
  // severity.
  bool Logged(const std::string& containing) {
    for (const auto& e : rt().events().events())
      if ((e["kind"] == "log" || e["kind"] == "error") &&
          e["message"].get<std::string>().find(containing) != std::string::npos)
        return true;
    return false;
  }
};

TEST_F(LivesManagerTest, TheFirstStartWritesFullLivesAndNothingPending) {
  LivesManager* lm = Launch();
  EXPECT_TRUE(Logged("First Time Init"));
  EXPECT_EQ(prefs().GetInt("lm_current_lives"), 5);
  EXPECT_EQ(prefs().GetString("lm_reset_timestamp"), "0");
  EXPECT_EQ(prefs().GetString("lm_unlimited_timestamp"), "0");
  EXPECT_EQ(prefs().GetInt("lm_extra_slots"), 0);
  EXPECT_EQ(prefs().GetInt("lm_first_time"), 1);
  EXPECT_EQ(lm->currentLives, 5);
  EXPECT_EQ(Label("TEXT_CURRENT_LIVES"), "5");
  EXPECT_EQ(Label("TEXT_TIMER"), "Full");
  EXPECT_FALSE(lm->IsInvoking("checkRegenerationTime"));
}

// Refills are due 300 s apart. With the first at kNow - 650, the next two fell at -350 and -50, so
// three lives are owed and the fourth refill is at +250.
TEST_F(LivesManagerTest, OneCheckRefillsEveryLifeThatCameDue) {
  const struct {
    int lives, after;
    const char* refillAt;
    bool stillChecking;
  } cases[] = {
      {1, 4, "250", true},  // 650 s overdue: 3 lives, the next one 250 s ahead
      {2, 5, "0", false},   // the same check reaches 5: the checking stops and the refill time clears
  };
  for (const auto& c : cases) {
    Stored(c.lives, std::to_string(kNow - 650));
    LivesManager* lm = Launch();
    EXPECT_EQ(lm->currentLives, c.after) << c.lives;
    EXPECT_EQ(prefs().GetInt("lm_current_lives"), c.after) << c.lives;
    // refillAt serves as a flag here: anything but "0" means the pending time kNow + 250, which
    // the timer shows as 4:10.
    const std::string expected = std::string(c.refillAt) == "0" ? "0" : std::to_string(kNow + 250);
    EXPECT_EQ(prefs().GetString("lm_reset_timestamp"), expected) << c.lives;
    EXPECT_EQ(lm->IsInvoking("checkRegenerationTime"), c.stillChecking) << c.lives;
    EXPECT_EQ(Label("TEXT_CURRENT_LIVES"), std::to_string(c.after)) << c.lives;
    EXPECT_EQ(Label("TEXT_TIMER"), c.stillChecking ? "4:10" : "Full") << c.lives;
  }
}

TEST_F(LivesManagerTest, ALostLifeComesBackAfterFiveMinutes) {
  Stored(5, "0");
  LivesManager* lm = Launch();
  lm->looseOneLife();
  EXPECT_EQ(lm->currentLives, 4);
  EXPECT_EQ(prefs().GetString("lm_reset_timestamp"), std::to_string(kNow + 300));
  // Lets the repeating check run while the wall clock stands still, so the whole 300 s remain and
  // the label reads 5:00.
  Seconds(1.1);
  EXPECT_EQ(Label("TEXT_TIMER"), "5:00");
  // Moving the clock changes no label by itself; the check that runs during the next Seconds call
  // picks it up. One second short of the refill, the life must still be missing.
  rt().clock().Advance(299);
  Seconds(1.0);
  EXPECT_EQ(lm->currentLives, 4);
  EXPECT_EQ(Label("TEXT_TIMER"), "0:01");
  rt().clock().Advance(1);
  Seconds(1.0);
  EXPECT_EQ(lm->currentLives, 5);
  EXPECT_EQ(Label("TEXT_TIMER"), "Full");
  EXPECT_EQ(prefs().GetString("lm_reset_timestamp"), "0");
}

TEST_F(LivesManagerTest, UnlimitedLivesShowInfinityForFifteenSeconds) {
  Stored(2, std::to_string(kNow + 100));
  LivesManager* lm = Launch();
  lm->getUnlimitedLives();
  // The unlimited period also fills the two stored lives up to five, and they stay at five after
  // it ends.
  EXPECT_EQ(lm->currentLives, 5);
  EXPECT_TRUE(lm->isUnlimitedLives());
  EXPECT_FALSE(lm->canLooseLife());
  EXPECT_TRUE(lm->canPlay());
  Seconds(1.1);
  EXPECT_EQ(Label("TEXT_CURRENT_LIVES"), "∞");
  EXPECT_EQ(Label("TEXT_TIMER"), "0:15");
  // Lands exactly on the end of the 15 s, which already counts as expired.
  rt().clock().Advance(15);
  Seconds(1.0);
  EXPECT_FALSE(lm->isUnlimitedLives());
  EXPECT_EQ(prefs().GetString("lm_unlimited_timestamp"), "0");
  EXPECT_EQ(Label("TEXT_CURRENT_LIVES"), "5");
  EXPECT_FALSE(lm->IsInvoking("checkUnlimitedTime"));
}

// Each slot adds one to the base maximum of five, and two slots give 7. The lives rise from 3 to
// that maximum as well, so no refill time is left although one was pending.
TEST_F(LivesManagerTest, ExtraSlotsRaiseTheMaximumUpToTwo) {
  Stored(3, std::to_string(kNow + 100));
  LivesManager* lm = Launch();
  lm->getExtraLifeSlot();
  lm->getExtraLifeSlot();
  EXPECT_FALSE(lm->canGetExtraLifeSlot());
  EXPECT_EQ(lm->getMaxNumberOfLives(), 7);
  EXPECT_EQ(lm->currentLives, 7);
  EXPECT_EQ(prefs().GetInt("lm_extra_slots"), 2);
  EXPECT_EQ(lm->getFullRefillSecondsLeft(), 0);
}

// From 3600 s up the text is in hours, rounded up: 4000 s is 1.11 hours and reads "2 hrs". Below
// that it is minutes and two-digit seconds, so 125 s reads "2:05".
TEST_F(LivesManagerTest, TimesLeftReadAsHoursOrMinutesAndSeconds) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{4000, "2 hrs"}, {3600, "1 hrs"}, {3599, "59:59"}, {125, "2:05"}, {59, "0:59"}, {0, "0:00"}};
  for (const auto& c : cases) EXPECT_EQ(LivesManager::secondsToTimeFormatter(c.seconds), c.text) << c.seconds;
}

TEST_F(LivesManagerTest, ADamagedTimeReadsAsZeroWithAWarning) {
  Stored(5, "12:30 tomorrow", "");
  LivesManager* lm = Launch();
  EXPECT_EQ(lm->regenerationTimestamp, "0");
  EXPECT_EQ(lm->unlimitedTimestamp, "0");
  // Each warning names the preference key it concerns, so the two damaged times can be told apart.
  EXPECT_TRUE(Logged("lm_reset_timestamp"));
  EXPECT_TRUE(Logged("lm_unlimited_timestamp"));
  EXPECT_EQ(Label("TEXT_TIMER"), "Full");
}

TEST_F(LivesManagerTest, ARefillLongOverdueFillsUpAtOnce) {
  Stored(1, "0");  // missing lives and no refill time: every refill since 1970 is overdue
  LivesManager* lm = Launch();
  // More than five million refill periods have passed since time 0, so the result rests on the cap
  // at the maximum.
  EXPECT_EQ(lm->currentLives, 5);
  EXPECT_FALSE(lm->IsInvoking("checkRegenerationTime"));
}

}  // namespace nr::test
