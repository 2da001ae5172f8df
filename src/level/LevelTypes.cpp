#include "level/LevelTypes.h"

#include "level/BlackScreen.h"
#include "level/HUDText.h"
#include "level/HUDTextChild.h"
#include "level/MainEventsLog.h"
#include "level/TouchControl.h"
#include "level/TouchControlsDisplay.h"
#include "platform/core/TypeRegistry.h"

namespace nr {

void RegisterLevelTypes(TypeRegistry& types) {
  types.Add<BlackScreen>();
  types.Add<HUDText>();
  types.Add<HUDTextChild>();
  types.Add<MainEventsLog>();
  types.Add<TouchControl>();
  types.Add<TouchControlsDisplay>();
}

}  // namespace nr
