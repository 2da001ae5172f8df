#pragma once
// The game's balance: what each bought upgrade level (0 to 7) of dash, shuriken, health and disguise
// gives a level. Stored levels outside the tables are clamped into them: a dash, shuriken or disguise
// level below 0 counts as 0 and above 7 as 7; a negative health level counts as 0. A health level of
// 8 or more is the number of lives itself, with the largest shield time.
namespace nr {

struct SkillValues {
  float dashCoolDown = 0;   // seconds
  int crit = 0;             // a draw of 0..98 not above this is a critical hit
  int Life = 0;             // lives for the level
  float timeBV = 0;         // seconds of shield per orb
  float transCoolDown = 0;  // seconds
  float transTime = 0;      // seconds of disguise
  bool maxSkillDash = false;
};

class SkillUpgradeTables {
 public:
  static constexpr int kTopLevel = 7;
  static constexpr int kBossLives = 3;

  static SkillValues For(int dashLevel, int fiLevel, int hpLevel, int transLevel, bool bossLevel);
};

}  // namespace nr
