// placeholder, filled in by its owner
#include "player/NinjaMovementScript.h"


namespace nr {

void NinjaMovementScript::NinjaBiXien() {}
void NinjaMovementScript::NinjaBiBan() {}
void NinjaMovementScript::NinjaBiBan2() {}
void NinjaMovementScript::NinjaBiChay() {}
void NinjaMovementScript::NinjaBiChay2() {}
void NinjaMovementScript::NinjaBiDinhDoc() {}
void NinjaMovementScript::NinjaBiMuoiDot() {}
void NinjaMovementScript::NinjaBiSetGiat() {}
void NinjaMovementScript::NinjaBiXien2() {}
void NinjaMovementScript::NinjaDies() {}
void NinjaMovementScript::NinjaDiesKillZone() {}
void NinjaMovementScript::NinjaBiTrapDam() {}
void NinjaMovementScript::Exp() {}
void NinjaMovementScript::iDie([[maybe_unused]] std::string d) {}
void NinjaMovementScript::BackToCP() {}
void NinjaMovementScript::iReborn() {}
void NinjaMovementScript::iHetMang() {}
void NinjaMovementScript::getct() {}

}  // namespace nr
