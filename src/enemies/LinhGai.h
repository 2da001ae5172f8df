#pragma once
// The shield soldier. He carries a spiked shield (a "Trap2" collider with LinhGaiShield) and
// charges like the spear guards. Lowering the shield (`HaKhien`) or raising it (`NangKhien`, then
// `NangSauTime` a second later) stops him while the animation plays; `DiTiep` gives him his speeds
// back. Critical hits need the hub's threshold minus 30. He dies without a reward, the pose
// freezes 2.5 s later, the listed body parts vanish after 3 s and the corpse stays.
#include <vector>

#include "enemies/FootSoldier.h"

namespace nr {

class LinhGai : public FootSoldier {
  NR_COMPONENT(LinhGai, FootSoldier)

 public:
  static void Reflect(TypeBuilder<LinhGai>& t);

  static constexpr int kCritPenalty = 30;
  static constexpr float kLowerPause = 1.0f;
  static constexpr float kRaiseDelay = 1.0f;
  static constexpr float kRaisePause = 1.2f;
  static constexpr float kFreezeAfterDeath = 2.5f;

  float speedtg = 0, speedFollowtg = 0;  // the scene speeds, restored by DiTiep
  std::vector<Ref<GameObject>> bodyDestroy;
  bool speak = true;
  bool up = true;  // the shield is raised

  void HaKhien();
  void NangKhien();
  void NangSauTime();
  void DiTiep();
  void StopAni();
  void DiXien() override;
  void iDied() override;

  void Start() override;
  void FixedUpdate() override;

 protected:
  int CritThreshold() const override { return crit - kCritPenalty; }
  void OnShurikenHit() override;
  void OnDormant() override { up = true; }
  void OnWake() override;
};

}  // namespace nr
