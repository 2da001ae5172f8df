#pragma once
// The simpler sword soldier: always awake (no activity window), blind to the disguise, keeps
// chasing without a line of sight until the hero leaves the watch band, never takes a critical
// hit, and reels back from a shuriken without a sound. Its blow `Chem` strikes silently.
#include "enemies/FootSoldier.h"

namespace nr {

class LinhDash : public FootSoldier {
  NR_COMPONENT(LinhDash, FootSoldier)

 public:
  static void Reflect(TypeBuilder<LinhDash>& t);
  void Chem();

 protected:
  bool UsesActivityWindow() const override { return false; }
  bool IgnoresDisguise() const override { return true; }
  bool KeepsLineOfSight() const override { return false; }
  int CritThreshold() const override { return -1; }
  void OnShurikenHit() override { ReversePatrol(); }
};

}  // namespace nr
