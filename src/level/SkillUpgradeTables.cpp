/*
 * Looks up each stored upgrade level in a table with one entry per level, keeping no state between
 * calls. Indexes are forced into range before use, and the boss rule is applied last.
 */
#include "level/SkillUpgradeTables.h"

#include <algorithm>

namespace nr {

namespace {

// A table with too few values still compiles and reads 0 for the rest, so raising kTopLevel means
// extending each table.
constexpr int kLevels = SkillUpgradeTables::kTopLevel + 1;
constexpr float kDashCoolDown[kLevels] = {16, 15, 14, 13, 12, 11, 10, 9};
constexpr int kCrit[kLevels] = {6, 9, 12, 16, 20, 25, 30, 35};
constexpr int kLife[kLevels] = {3, 4, 4, 5, 5, 6, 6, 7};
constexpr float kShield[kLevels] = {8, 8, 10, 10, 12, 12, 15, 15};
constexpr float kTransCoolDown[kLevels] = {12, 11, 11, 10, 10, 9, 9, 7};
constexpr float kTransTime[kLevels] = {4, 4, 5, 5, 6, 6, 7, 7};

int Clamp(int level) { return std::clamp(level, 0, SkillUpgradeTables::kTopLevel); }

}  // namespace

SkillValues SkillUpgradeTables::For(int dashLevel, int fiLevel, int hpLevel, int transLevel, bool bossLevel) {
  SkillValues v;
  v.maxSkillDash = dashLevel == kTopLevel;
  v.dashCoolDown = kDashCoolDown[Clamp(dashLevel)];
  v.crit = kCrit[Clamp(fiLevel)];
  // Level 7 gives 7 lives and 15 seconds of shield; level 10 gives 10 lives and the same 15
  // seconds.
  if (hpLevel < kLevels) {
    v.Life = kLife[std::max(hpLevel, 0)];
    v.timeBV = kShield[std::max(hpLevel, 0)];
  } else {
    v.Life = hpLevel;
    v.timeBV = kShield[kTopLevel];
  }
  v.transCoolDown = kTransCoolDown[Clamp(transLevel)];
  v.transTime = kTransTime[Clamp(transLevel)];
  // Replaces even a larger health result, but leaves the shield time alone.
  if (bossLevel) v.Life = kBossLives;
  return v;
}

}  // namespace nr
