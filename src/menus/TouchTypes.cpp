/*
 * Adds the touch components to the type registry, each by its own Add call; a new one needs its
 * include and its line here.
 */
#include "menus/TouchTypes.h"

#include "menus/Buttons.h"
#include "menus/CameraTouchControl.h"
#include "menus/DragUI.h"
#include "menus/Touch_BTN_Arrows.h"
#include "menus/Touch_BTN_Back.h"
#include "menus/Touch_BTN_Jump.h"
#include "menus/Touch_BTN_Next.h"
#include "menus/Touch_BTN_Play.h"
#include "menus/Touch_BTN_Restart.h"
#include "menus/Touch_BTN_Resume.h"
#include "menus/Touch_BTN_ShareFB.h"
#include "menus/Touch_BTN_ShareTwinter.h"
#include "platform/core/TypeRegistry.h"

namespace nr {

// TouchSpriteButton is not in the list: its Act is pure virtual, so no object of it can be made.
void RegisterTouchTypes(TypeRegistry& types) {
  types.Add<Buttons>();
  types.Add<CameraTouchControl>();
  types.Add<DragUI>();
  types.Add<Touch_BTN_Arrows>();
  types.Add<Touch_BTN_Back>();
  types.Add<Touch_BTN_Jump>();
  types.Add<Touch_BTN_Next>();
  types.Add<Touch_BTN_Play>();
  types.Add<Touch_BTN_Restart>();
  types.Add<Touch_BTN_Resume>();
  types.Add<Touch_BTN_ShareFB>();
  types.Add<Touch_BTN_ShareTwinter>();
}

}  // namespace nr
