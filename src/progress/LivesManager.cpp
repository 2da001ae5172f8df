/*
 * Keeps a count of lives that refills with time, and a period of unlimited lives, each governed by
 * a deadline in whole seconds held as text. Changes are written to the preference store as they
 * happen, so time spent away from the game counts once Start has loaded them. Losing a life from a
 * full count sets the refill deadline and starts a check that runs every second, grants what is
 * due and cancels itself when the count is full. A second check ends the unlimited period in the
 * same manner.
 */
#include "progress/LivesManager.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"

namespace nr {

void LivesManager::Reflect(TypeBuilder<LivesManager>& t) {
  using L = LivesManager;
  t.Field("currentLives", &L::currentLives)
      .Field("extraLives", &L::extraLives)
      .Field("regenerationTimestamp", &L::regenerationTimestamp)
      .Field("unlimitedTimestamp", &L::unlimitedTimestamp)
      .Method("looseOneLife", &L::looseOneLife)
      .Method("refillOneLife", &L::refillOneLife)
      .Method("refillAllLives", &L::refillAllLives)
      .Method("refillXLives", &L::refillXLives)
      .Method("getUnlimitedLives", &L::getUnlimitedLives)
      .Method("getExtraLifeSlot", &L::getExtraLifeSlot)
      .Method("checkRegenerationTime", &L::checkRegenerationTime)
      .Method("checkUnlimitedTime", &L::checkUnlimitedTime)
      .Method("updateUserInterface", &L::updateUserInterface)
      .Method("reset", &L::reset);
}

namespace {

// Accepts text that is a number from start to end and leaves `out` untouched otherwise: "12s"
// fails because strtod stops before the end. Fractions round down, so "12.7" gives 12 and "-0.5"
// gives -1.
bool ParseSeconds(const std::string& s, int64_t& out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // The limit of 9.0e15 lies below 2^53, so whole seconds are exact in a double and the cast to
  // int64_t cannot overflow.
  if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v) || std::fabs(v) > 9.0e15) return false;
  out = static_cast<int64_t>(std::floor(v));
  return true;
}

// A missing object or one without a Text is passed over, so a scene need not have the labels.
void SetLabel(Scene& scene, const char* name, const std::string& s) {
  if (GameObject* go = scene.FindAny(name))
    if (Text* text = go->GetComponent<Text>()) text->text = s;
}

}  // namespace

int64_t LivesManager::Now() const { return runtime().clock().Now(); }

// Although const, this repairs the field handed to it, which comes in by reference. Only the copy
// in memory changes; the store keeps its text until the next SetTime for that key.
int64_t LivesManager::ReadTime(std::string& field, const char* key) const {
  int64_t at = 0;
  if (ParseSeconds(field, at)) return at;
  runtime().Log(std::string("warning: ") + key + ": \"" + field + "\" is not a time; read as 0");
  field = "0";
  return 0;
}

// Goes through field and store together, so the deadline in memory and the saved one do not drift
// apart.
void LivesManager::SetTime(std::string& field, const char* key, int64_t at) {
  field = std::to_string(at);
  PrefStore& prefs = runtime().prefs();
  prefs.SetString(key, field);
  prefs.Save();
}

void LivesManager::StoreLives() {
  PrefStore& prefs = runtime().prefs();
  prefs.SetInt(ID_CURRENT_LIVES, currentLives);
  prefs.Save();
}

// ---- Start-up --------------------------------------------------------------------------------

void LivesManager::Start() {
  // A 0 here means the setup has not run; FirstTimeSetup stores 1 so that later starts keep the
  // saved values.
  if (runtime().prefs().GetInt(ID_FIRST_TIME) == 0) FirstTimeSetup();
  Load();
}

void LivesManager::FirstTimeSetup() {
  PrefStore& prefs = runtime().prefs();
  prefs.SetInt(ID_CURRENT_LIVES, kBaseLives);
  prefs.SetString(ID_REGENERATION_TIMESTAMP, "0");
  prefs.SetString(ID_UNLIMITED_TIMESTAMP, "0");
  prefs.SetInt(ID_EXTRA_LIVE_SLOTS, 0);
  prefs.SetInt(ID_FIRST_TIME, 1);
  prefs.Save();
  runtime().Log("First Time Init");
}

void LivesManager::Load() {
  PrefStore& prefs = runtime().prefs();
  currentLives = prefs.GetInt(ID_CURRENT_LIVES);
  regenerationTimestamp = prefs.GetString(ID_REGENERATION_TIMESTAMP);
  unlimitedTimestamp = prefs.GetString(ID_UNLIMITED_TIMESTAMP);
  extraLives = prefs.GetInt(ID_EXTRA_LIVE_SLOTS);
  // Damaged times are reported once, here, and read as "0" from then on.
  ReadTime(regenerationTimestamp, ID_REGENERATION_TIMESTAMP);
  ReadTime(unlimitedTimestamp, ID_UNLIMITED_TIMESTAMP);
  updateUserInterface();
  if (currentLives < getMaxNumberOfLives()) StartRegenerationCheck();
  if (isUnlimitedLives()) InvokeRepeating("checkUnlimitedTime", 1, 1);
}

void LivesManager::StartRegenerationCheck() {
  // The first run comes without delay, so refills that fell due while the game was closed are
  // granted right away. The guard keeps a second timer from being added to a running one.
  if (!IsInvoking("checkRegenerationTime")) InvokeRepeating("checkRegenerationTime", 0, 1);
}

void LivesManager::reset() {
  // Stops both checks before their data is deleted; Load starts again whichever the fresh values
  // call for.
  CancelInvoke();
  PrefStore& prefs = runtime().prefs();
  for (const char* key :
       {ID_CURRENT_LIVES, ID_REGENERATION_TIMESTAMP, ID_UNLIMITED_TIMESTAMP, ID_EXTRA_LIVE_SLOTS, ID_FIRST_TIME})
    prefs.DeleteKey(key);
  FirstTimeSetup();
  Load();
}

// ---- Spending and refilling ------------------------------------------------------------------

bool LivesManager::canLooseLife() const { return currentLives > 0 && !isUnlimitedLives(); }

void LivesManager::looseOneLife() {
  // Only the count is tested here. Whether a life may be lost during an unlimited period is
  // answered by canLooseLife, which this does not call.
  if (currentLives == 0) return;
  --currentLives;
  StoreLives();
  // Only the step down from a full count sets the deadline. With a maximum of 5, going from 5 to 4
  // sets it, while going from 4 to 3 leaves the countdown running; otherwise each loss would
  // postpone the next life.
  if (currentLives == getMaxNumberOfLives() - 1) {
    SetTime(regenerationTimestamp, ID_REGENERATION_TIMESTAMP, Now() + kRefillSeconds);
    StartRegenerationCheck();
  }
}

bool LivesManager::canRefillLives() const { return currentLives < getMaxNumberOfLives() && !isUnlimitedLives(); }

void LivesManager::refillOneLife() {
  if (currentLives >= getMaxNumberOfLives()) return;
  ++currentLives;
  StoreLives();
  // The next missing life gets a full wait from now; checkRegenerationTime afterwards takes off
  // any part that has already passed.
  if (currentLives < getMaxNumberOfLives())
    SetTime(regenerationTimestamp, ID_REGENERATION_TIMESTAMP, Now() + kRefillSeconds);
}

void LivesManager::refillAllLives() {
  while (currentLives < getMaxNumberOfLives()) refillOneLife();
}

void LivesManager::refillXLives(int n) {
  // Refills past the maximum change nothing, so only the missing lives are counted (a refill time
  // far in the past asks for millions).
  const int missing = std::max(0, getMaxNumberOfLives() - currentLives);
  // With n = 7 and 2 lives missing, 2 are granted; an n of 0 or less grants none.
  for (int i = std::min(n, missing); i > 0; --i) refillOneLife();
}

bool LivesManager::canGetUnlimitedLives() const { return !isUnlimitedLives(); }

void LivesManager::getUnlimitedLives() {
  // A running period is not extended: a call before its end does nothing.
  if (!canGetUnlimitedLives()) return;
  refillAllLives();
  SetTime(unlimitedTimestamp, ID_UNLIMITED_TIMESTAMP, Now() + kUnlimitedSeconds);
  if (!IsInvoking("checkUnlimitedTime")) InvokeRepeating("checkUnlimitedTime", 1, 1);
}

bool LivesManager::isUnlimitedLives() const { return getUnlimitedSecondsLeft() > 0; }

bool LivesManager::canGetExtraLifeSlot() const { return extraLives < kMaxExtraSlots; }

// The caller has to ask canGetExtraLifeSlot first, as the limit is not tested here.
void LivesManager::getExtraLifeSlot() {
  ++extraLives;
  PrefStore& prefs = runtime().prefs();
  prefs.SetInt(ID_EXTRA_LIVE_SLOTS, extraLives);
  prefs.Save();
  refillAllLives();
  updateUserInterface();
}

bool LivesManager::canPlay() const { return isUnlimitedLives() || currentLives > 0; }

// ---- Times -----------------------------------------------------------------------------------

namespace {
// Quiet counterpart of ReadTime for the getters: unreadable text counts as 0, without a log entry
// or a repair.
int64_t TimeOf(const std::string& field) {
  int64_t at = 0;
  return ParseSeconds(field, at) ? at : 0;
}
}  // namespace

// Turns negative once the deadline has passed; checkRegenerationTime uses that as the time
// overdue.
int64_t LivesManager::getRefillSecondsLeft() const { return TimeOf(regenerationTimestamp) - Now(); }

int64_t LivesManager::getUnlimitedSecondsLeft() const { return TimeOf(unlimitedTimestamp) - Now(); }

int64_t LivesManager::getFullRefillSecondsLeft() const {
  const int missing = getMaxNumberOfLives() - currentLives;
  if (missing < 1) return 0;
  // The first missing life needs the rest of the current wait, each further one a full wait: 3
  // missing with 100 seconds left gives 100 + 2 * kRefillSeconds.
  return getRefillSecondsLeft() + kRefillSeconds * (missing - 1);
}

void LivesManager::checkRegenerationTime() {
  const int64_t left = getRefillSecondsLeft();
  if (left <= 0) {
    const int64_t overdue = -left;
    // One life for the deadline itself and one for each full wait since. Were kRefillSeconds 600,
    // 1500 seconds overdue would give 1500 / 600 + 1 = 3 lives with 300 left over, so the next
    // deadline would be 300 seconds away.
    const int64_t due = overdue / kRefillSeconds + 1;
    // The cap is applied in 64 bits, before the cast to int, which a deadline far in the past
    // could overflow.
    refillXLives(static_cast<int>(std::min<int64_t>(due, getMaxNumberOfLives())));
    const int64_t rest = overdue % kRefillSeconds;
    // Must follow the refill, which has just set a full wait from now; this replaces it with one
    // shortened by the time already served.
    if (rest >= 1) SetTime(regenerationTimestamp, ID_REGENERATION_TIMESTAMP, Now() + kRefillSeconds - rest);
  }
  if (currentLives >= getMaxNumberOfLives()) {
    CancelInvoke("checkRegenerationTime");
    // Comes after the correction above, so that a full count ends with a deadline of 0 whatever
    // was written before.
    SetTime(regenerationTimestamp, ID_REGENERATION_TIMESTAMP, 0);
  }
  updateUserInterface();
}

void LivesManager::checkUnlimitedTime() {
  if (getUnlimitedSecondsLeft() <= 0) {
    SetTime(unlimitedTimestamp, ID_UNLIMITED_TIMESTAMP, 0);
    CancelInvoke("checkUnlimitedTime");
  }
  updateUserInterface();
}

// ---- Display ---------------------------------------------------------------------------------

void LivesManager::updateUserInterface() {
  SetLabel(scene(), kLivesLabel, getCurrentLivesMsg());
  SetLabel(scene(), kTimerLabel, getTimeLeftMsg());
}

std::string LivesManager::getCurrentLivesMsg() const {
  return isUnlimitedLives() ? "∞" : std::to_string(currentLives);
}

std::string LivesManager::getTimeLeftMsg() const {
  // Tested before the count, so during an unlimited period the time left is shown even when the
  // lives are full.
  if (isUnlimitedLives()) return secondsToTimeFormatter(static_cast<double>(getUnlimitedSecondsLeft()));
  if (currentLives >= getMaxNumberOfLives()) return "Full";
  return secondsToTimeFormatter(static_cast<double>(getRefillSecondsLeft()));
}

// The negated comparison also turns NaN into 0, which the integer casts below could not take.
std::string LivesManager::secondsToTimeFormatter(double seconds) {
  // A refill that came due since the last check shows as nothing left.
  if (!(seconds > 0)) seconds = 0;
  // Hours round up: 3600 seconds show as "1 hrs", 3601 as "2 hrs".
  if (seconds >= 3600) return std::to_string(static_cast<int64_t>(std::ceil(seconds / 3600))) + " hrs";
  const int minutes = static_cast<int>(std::floor(seconds / 60));
  // The callers here pass whole seconds, so the rounding changes nothing for them: 125 gives
  // "2:05".
  const int rest = static_cast<int>(std::lround(std::fmod(seconds, 60)));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d", minutes, rest);
  return buf;
}

}  // namespace nr
