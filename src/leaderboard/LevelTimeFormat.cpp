/*
 * Turns milliseconds into minutes, seconds and hundredths, cutting off the rest: 83456 gives
 * "01:23.45". Negative input reads as zero, and minutes may pass 99.
 */
#include "leaderboard/LevelTimeFormat.h"

#include <cstdio>

namespace nr {

std::string FormatLevelTime(long long milliseconds) {
  if (milliseconds < 0) milliseconds = 0;
  long long minutes = milliseconds / 60000;
  int seconds = static_cast<int>(milliseconds / 1000 % 60);
  int hundredths = static_cast<int>(milliseconds % 1000 / 10);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02d.%02d", minutes, seconds, hundredths);
  return buf;
}

}  // namespace nr
