// placeholder, filled in by its owner
#include "player/NinjaMovementScript.h"


namespace nr {

void NinjaMovementScript::EnterCheckPoint([[maybe_unused]] Vec3 p) {}
void NinjaMovementScript::EnterCheckPointCash([[maybe_unused]] Vec3 p) {}
void NinjaMovementScript::CongBai1([[maybe_unused]] GameObject* target) {}
void NinjaMovementScript::CongFinish([[maybe_unused]] GameObject* target) {}
void NinjaMovementScript::CongPortal([[maybe_unused]] GameObject* target) {}
void NinjaMovementScript::TrapHold([[maybe_unused]] float holdTime) {}
void NinjaMovementScript::AnTien([[maybe_unused]] Vec3 p) {}
void NinjaMovementScript::AnTienTo([[maybe_unused]] Vec3 p) {}
void NinjaMovementScript::AnDM([[maybe_unused]] Vec3 p) {}
void NinjaMovementScript::AnMau([[maybe_unused]] Vec3 p) {}
void NinjaMovementScript::AnScroll([[maybe_unused]] Vec3 p) {}
void NinjaMovementScript::AnBV() {}
void NinjaMovementScript::NinjaKilledEnemy([[maybe_unused]] Vec3 p) {}
void NinjaMovementScript::NinjaKilledEnemy2([[maybe_unused]] Vec3 p) {}
void NinjaMovementScript::NinjaKilledEnemyNoRw([[maybe_unused]] Vec3 p) {}

}  // namespace nr
