/*
 * Puts the level folder's components into the type registry that the caller passes in, one Add
 * call per class and with no state of its own; a class is named by its C++ type, so its header has
 * to be included above before its Add line compiles.
 */
#include "level/LevelTypes.h"

#include "level/BlackScreen.h"
#include "level/ChatStory.h"
#include "level/CheckPointBoss.h"
#include "level/Checkpoint.h"
#include "level/ConPortal.h"
#include "level/CongBoss.h"
#include "level/CongChao.h"
#include "level/DeadTime.h"
#include "level/Finish.h"
#include "level/FinishAnim.h"
#include "level/HUDText.h"
#include "level/HUDTextChild.h"
#include "level/KillZone.h"
#include "level/MainEventsLog.h"
#include "level/ScrollNumb.h"
#include "level/TouchControl.h"
#include "level/TouchControlsDisplay.h"
#include "level/TriggerActive.h"
#include "level/Bonus.h"
#include "level/CucMau.h"
#include "level/HPFly.h"
#include "level/NinjaCollectible.h"
#include "level/PhiTieuPickup.h"
#include "level/CotTruyen.h"
#include "level/CotTruyenEnd.h"
#include "level/GuideTrigger.h"
#include "level/Guid.h"
#include "level/HuongDan.h"
#include "level/PauseAnim.h"
#include "level/ScriptSkipAnim.h"
#include "level/StoryPanel.h"
#include "level/endstory.h"
#include "platform/core/TypeRegistry.h"

namespace nr {

// The registry is filled here, so this has to run before anything asks it for one of these types.
// A new level component needs two edits, the include and its Add line; with the second forgotten
// the program still builds, and the class is simply absent from what this function registers.
void RegisterLevelTypes(TypeRegistry& types) {
  types.Add<BlackScreen>();
  types.Add<CheckPointBoss>();
  types.Add<Checkpoint>();
  types.Add<ConPortal>();
  types.Add<CongBoss>();
  types.Add<CongChao>();
  types.Add<DeadTime>();
  types.Add<Finish>();
  types.Add<FinishAnim>();
  types.Add<HUDText>();
  types.Add<HUDTextChild>();
  types.Add<KillZone>();
  types.Add<MainEventsLog>();
  types.Add<ScrollNumb>();
  types.Add<TouchControl>();
  types.Add<TouchControlsDisplay>();
  types.Add<TriggerActive>();
  types.Add<Bonus>();
  types.Add<CucMau>();
  types.Add<HPFly>();
  types.Add<NinjaCollectible>();
  types.Add<PhiTieuPickup>();
  types.Add<ChatStory>();
  types.Add<CotTruyen>();
  types.Add<CotTruyenEnd>();
  types.Add<GuideTrigger>();
  types.Add<Guid>();
  types.Add<HuongDan>();
  types.Add<PauseAnim>();
  types.Add<ScriptSkipAnim>();
  types.Add<StoryPanel>();
  types.Add<endstory>();
}

}  // namespace nr
