#pragma once
// A stock of lives that refills with time, kept across launches under its own preference keys.
//
// At most 5 lives plus the extra slots bought (up to 2); one life comes back every 300 s of wall
// clock (UTC) time, and an unlimited-lives period of 15 s can be granted. The next refill time and the
// end of the unlimited period are stored as seconds since 1970-01-01 UTC in decimal ("0": none). While
// lives are missing a check runs once a second and refills every life that has come due; while an
// unlimited period runs another check ends it. The labels on the objects named "TEXT_CURRENT_LIVES"
// and "TEXT_TIMER" show the lives and the time to the next refill (or "Full", or the unlimited time).
// A stored time that is not a number is read as "0" with a warning.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Saturating.h"

namespace nr {

class LivesManager : public Component {
  NR_COMPONENT(LivesManager, Component)

 public:
  static void Reflect(TypeBuilder<LivesManager>& t);

  static constexpr const char* ID_CURRENT_LIVES = "lm_current_lives";
  static constexpr const char* ID_REGENERATION_TIMESTAMP = "lm_reset_timestamp";
  static constexpr const char* ID_UNLIMITED_TIMESTAMP = "lm_unlimited_timestamp";
  static constexpr const char* ID_EXTRA_LIVE_SLOTS = "lm_extra_slots";
  static constexpr const char* ID_FIRST_TIME = "lm_first_time";
  static constexpr const char* kLivesLabel = "TEXT_CURRENT_LIVES";
  static constexpr const char* kTimerLabel = "TEXT_TIMER";

  static constexpr int kBaseLives = 5;
  static constexpr int kMaxExtraSlots = 2;
  static constexpr int64_t kRefillSeconds = 300;
  static constexpr int64_t kUnlimitedSeconds = 15;

  int currentLives = 0;
  int extraLives = 0;
  std::string regenerationTimestamp = "0";
  std::string unlimitedTimestamp = "0";

  void Start() override;

  int getMaxNumberOfLives() const { return SaturatingAdd(kBaseLives, extraLives); }

  bool canLooseLife() const;
  void looseOneLife();
  bool canRefillLives() const;
  void refillOneLife();
  void refillAllLives();
  void refillXLives(int n);
  bool canGetUnlimitedLives() const;
  void getUnlimitedLives();
  bool isUnlimitedLives() const;
  bool canGetExtraLifeSlot() const;
  void getExtraLifeSlot();
  bool canPlay() const;

  int64_t getRefillSecondsLeft() const;
  int64_t getUnlimitedSecondsLeft() const;
  int64_t getFullRefillSecondsLeft() const;

  // The once-a-second checks.
  void checkRegenerationTime();
  void checkUnlimitedTime();

  void updateUserInterface();
  std::string getCurrentLivesMsg() const;
  std::string getTimeLeftMsg() const;
  // 3600 s or more: the hours rounded up and " hrs"; less: minutes and two-digit seconds ("2:05").
  static std::string secondsToTimeFormatter(double seconds);

  // Forgets the stock: the keys go and the first-time set-up runs again (5 lives, nothing pending).
  void reset();

 private:
  int64_t Now() const;
  // The stored time, or 0 (with a warning) when it is not a number.
  int64_t ReadTime(std::string& field, const char* key) const;
  void SetTime(std::string& field, const char* key, int64_t at);
  void StoreLives();
  void FirstTimeSetup();
  void Load();
  void StartRegenerationCheck();
};

}  // namespace nr
